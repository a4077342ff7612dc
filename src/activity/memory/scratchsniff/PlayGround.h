#pragma once

#include "Lineup.h"
#include "engine/display/Image.h"

namespace velko::scratchsniff {

/// Where the three upper pictures of a bear lie from the top left of its base picture.
struct BearOffsets {
    Point deco1;
    Point deco2;
    Point overlay;
};

/// A bear in four layers: the base and two decorations, each tinted, and the face over them. Its pivot is the
/// top centre of the whole.
class Character : public Node {
public:
    explicit Character(const BearOffsets& offsets) : _offsets(offsets) {}

    void update(const Bear& bear);

private:
    void build() override;

    BearOffsets _offsets;
    std::array<Ptr<Image>, NO_PARTS> _parts;
};

/// A photo on the wall, 256 units square about its centre: a dark paper window framed on three sides over a
/// sill, in which a bear rises into sight and sinks away again.
class PhotoFrame : public Node {
public:
    static constexpr double FRAME_WIDTH = 256;
    static constexpr double FRAME_HEIGHT = 256;
    static constexpr double FRAME_THICKNESS = 10;
    static constexpr Seconds ANIM_TIME = 0.5s;
    /// The top of the bear when it is shown, and when it is hidden below the window.
    static constexpr double SHOWN_Y = 10;
    static constexpr double HIDDEN_Y = 256;

    explicit PhotoFrame(const BearOffsets& offsets) : _offsets(offsets) {}

    /// Puts the bear out of sight and paints it.
    void init(const Bear& bear);
    void show();
    void hide();

    bool isCorrect() const { return _isCorrect; }
    void setCorrect(bool correct) { _isCorrect = correct; }
    const Character& character() const { return *_character; }
    bool isBearShown() const;

private:
    void build() override;

    BearOffsets _offsets;
    bool _isCorrect = false;
    Ptr<Character> _character;
};

/// A clue card: a dark disc showing one part of a bear in one colour.
class MemoryTarget : public Node {
public:
    static constexpr double RADIUS = 64;
    static constexpr Color BG_COLOR = 0x2C420C;

    void update(const Clue& clue);
    const Clue& clue() const { return _clue; }

private:
    void build() override;

    Clue _clue;
    std::array<Ptr<Image>, NO_PARTS> _pictures;
};

/// A board's size and how many of its clue bears are to be found.
struct Layout {
    int cols = 4;
    int rows = 1;
    int answers = 2;

    int cells() const { return cols * rows; }
};

/// The photos of a board on cells of 256 units, row by row. A touched photo shows its bear: a clue bear stays
/// shown, any other sinks again a second later. Each judged touch is reported as a step, and the level a
/// second after the touch that decides it: all clue bears found, or two wrong touches. The board takes no
/// touches for a second after each.
class PlayGround : public Node {
public:
    static constexpr double CELL = PhotoFrame::FRAME_WIDTH;

    explicit PlayGround(const BearOffsets& offsets) : _offsets(offsets) {}

    /// Deals a new lineup with every bear hidden.
    void init(const Layout& layout);
    void show();
    void hide();
    void clearGame();

    const Layout& layout() const { return _layout; }
    const Lineup& lineup() const { return _lineup; }
    const PhotoFrame& frame(int cell) const { return *_frames.at(cell); }
    int answersLeft() const { return _answers; }
    int wrongTouches() const { return _noWrong; }

private:
    void build() override;
    PhotoFrame& addFrame();
    void onTouch(int cell);

    BearOffsets _offsets;
    Layout _layout;
    Lineup _lineup;
    int _answers = 0;
    int _noWrong = 0;
    std::vector<Ptr<PhotoFrame>> _frames;
    Ptr<Quad> _floor;
    Ptr<Node> _frameLayer;
    Scope _round{this};
};

}  // namespace velko::scratchsniff
