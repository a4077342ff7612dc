#pragma once

#include "Singer.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/input/Touch.h"

namespace velko::musician {

/// Draws sequences of songs, kinds 1 to 7, from a ring that is shuffled again before every eighth song, so no
/// song comes twice in a sequence of up to seven.
class SongDeck {
public:
    explicit SongDeck(Random& random);

    std::vector<int> draw(int length);

private:
    Random& _random;
    std::vector<int> _songs{1, 2, 3, 4, 5, 6, 7};
    std::size_t _front = 0;
};

/// The stage: eight animals on a ceiling of 96-unit tiles, the raccoon on the floor below. Some animals sing
/// in turn; then the player drags the raccoon under each in the same order and lets go, and it jumps and
/// bumps the ceiling, which makes the animal above sing. Reports each jump as a step (an empty column is a
/// wrong one, after which the player goes on), and the level: complete, or failed at the first wrong animal.
class PlayGround : public Node {
public:
    static constexpr double TILE_SIZE = 96;
    static constexpr int NO_SINGERS = 8;
    static constexpr int MIN_ROWS = 6;
    static constexpr double CEILING_Y = 192;
    static constexpr Seconds REVEAL_TIME = 0.5s;
    static constexpr Seconds JUMP_TIME = 0.25s;
    static constexpr int FONT_SIZE = 64;
    enum TileKind {
        WALL_LEFT,
        WALL_MIDDLE,
        WALL_RIGHT,
        WALL_LEFT_UP,
        WALL_MIDDLE_UP,
        WALL_RIGHT_UP,
        WALL_LEFT_DOWN,
        WALL_MIDDLE_DOWN,
        WALL_RIGHT_DOWN,
    };

    /// A new arrangement and sequence, untouchable until it has been sung.
    void init(int noProblems);
    /// Drops the animals in and sings the sequence.
    void reveal();
    /// No more songs of the sequence, and a jump under way stays where it is, unjudged.
    void stop();

    int cols() const { return _cols; }
    int avatarRow() const { return _avatarRow; }
    const std::vector<int>& problems() const { return _problems; }
    const std::vector<int>& answers() const { return _answers; }
    int currProblem() const { return _currProblem; }
    const Avatar& avatar() const { return *_avatar; }
    const Singer& singer(int type) const { return *_singers.at(type); }
    /// The singer standing on a ceiling column, if any.
    const Singer* singerOn(int col) const;
    const Node& ceiling(int col) const { return *_ceils.at(col); }
    const std::vector<Ptr<Node>>& markers() const { return _markers; }
    bool isAnswering() const { return _answering; }

private:
    void build() override;
    Ptr<Node> addBanner(const std::string& text);
    void sing(Singer& singer);
    void startAnswering();
    void onDrag(const Touch& touch);
    void startJump();
    void bump(int col);
    void judge(int col);

    int _cols = 0;
    int _rows = 0;
    int _avatarRow = 0;
    std::vector<Ptr<Node>> _ceils;
    std::vector<int> _positions;
    std::optional<SongDeck> _deck;
    std::vector<int> _problems;
    std::vector<int> _answers;
    int _currProblem = 0;
    bool _answering = false;
    Ptr<Avatar> _avatar;
    std::vector<Ptr<Singer>> _singers;
    Ptr<Node> _board;
    std::vector<Ptr<Node>> _markers;
    Ptr<Node> _listen;
    Ptr<Node> _repeat;
    double _lastX = 0;
    Scope _round{this};
    /// The animals' arrival, the sequence and the banners.
    Scope _sequence{this};
    Scope _jumpScope{this};
};

}  // namespace velko::musician
