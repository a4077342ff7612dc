#pragma once

#include "Block.h"
#include "app/view/base/BaseGame.h"
#include "engine/ui/Button.h"

namespace velko::pictureblock {

/// A framed picture whose middle is cut into pieces that fly out to a tray at the right edge, while a blind
/// darkens the grid they came from. The player drags them back and turns them with the button; when every
/// piece lies upright on its own place, the picture shows whole and the level is won. It never fails.
///
/// The pieces wait in the tray at half their size, each in its own place, two across and four down, and grow
/// to full size as they are picked up; one let go over the tray goes back to its place there. On a screen too
/// short for the frame, frame and pieces are shrunk together to fit below the dashboard.
class Game : public BaseGame {
public:
    static constexpr Seconds ANIM_TIME = 0.5s;
    static constexpr double TRAY_SCALE = 0.5;

    using BaseGame::BaseGame;

    /// The next picture in a new frame, cut by the next piece set; the pieces lie stacked at the frame's
    /// centre and the blind is clear until `init`.
    void prepare(int level) override;
    /// The blind, the pieces and the rotate button go, and the picture shows whole.
    void clearGame() override;

    /// In the order in which they were made.
    const std::vector<Ptr<Block>>& pieces() const { return _pieces; }
    /// The last piece touched in this level, or null.
    const Block* current() const { return _current; }
    const Button& rotateButton() const { return *_rotateButton; }
    /// Whether the pieces may be moved just now.
    bool isOpen() const { return _open; }
    /// The grid's top-left corner, in the space of the pieces.
    Point gridOrigin() const { return _gridOrigin; }
    /// The frame round the picture.
    const Node& frame() const { return *_board->children().front(); }
    /// Where the pieces wait, in the space of the pieces.
    const Rect& tray() const { return _tray; }
    /// Where a piece's centre waits in the tray, in the space of the pieces.
    Point slotOf(const Block& block) const;
    /// The texture of the picture, and the index of the piece set, of the level.
    const std::string& picture() const { return _picture; }
    int pieceSet() const { return _pieceSet; }
    double blindOpacity() const { return _blind ? _blind->alpha() : 0; }

private:
    void build() override;
    void init(int level) override;
    void addFrame();
    void layOutTray(const Rect& frameInGame, int pieces);
    /// What the dashboard, or the tutorial's band, leaves of the screen.
    Rect openArea() const;
    void addBlock(const Cut& cut, const Texture& grid);
    void setOpen(bool open);
    std::optional<Point> drop(Block& block);
    void onRest(Block& block, bool snapped);
    void check();

    Ring<std::string> _pictures;
    Ring<int> _pieceSets;
    std::vector<std::vector<Cut>> _cuts;
    std::vector<Texture> _frames;
    std::vector<Ptr<Block>> _pieces;
    Block* _current = nullptr;
    bool _open = false;
    Point _gridOrigin;
    Rect _tray;
    std::vector<Point> _slots;  ///< by piece, in the order in which they were made
    std::string _picture;
    int _pieceSet = 0;
    Scope _round{this};

    Ptr<Node> _table;  ///< the frame and the pieces, shrunk together on a short screen
    Ptr<Node> _board;
    Ptr<Image> _blind;
    Ptr<Node> _pieceLayer;
    Ptr<Button> _rotateButton;
};

}  // namespace velko::pictureblock
