#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Grid.h"
#include "engine/assets/Json.h"

namespace velko::varerarev {

inline constexpr int TILE_SIZE = 128;

/// A side of a cell, and the way the hero heads, numbered as the level data numbers them.
enum class Side { up, right, down, left };

constexpr Direction toDirection(Side side) {
    return turned(Direction::up, static_cast<int>(side));
}
constexpr Side oppositeOf(Side side) {
    return static_cast<Side>((static_cast<int>(side) + 2) % 4);
}
constexpr Side sideOf(int number) {
    return static_cast<Side>(number & 3);
}

enum class Kind { empty, block, tube, exit, star, spring, key };

/// One of the eight tube shapes: the cells of its box that it runs through, in order along it, each with the
/// two sides through which it passes that cell.
struct TubeShape {
    int cols = 0;
    int rows = 0;
    std::vector<Cell> cells;
    std::vector<std::array<Side, 2>> sides;
    /// Of the first and the last cell: the side that opens out of the tube.
    std::array<Side, 2> openSides;
};
const TubeShape& tubeShape(int type);
inline constexpr int TUBE_TYPES = 8;

struct TubePlace {
    Cell cell;  ///< the top-left cell of its box
    int type = 0;

    bool operator==(const TubePlace&) const = default;
};

struct SpringPlace {
    Cell cell;
    Side throws = Side::up;
};

/// A level as its data gives it; the data counts [row, col].
struct Level {
    /// Throws a `DataError` at what does not fit.
    static Level parse(const Json& json, int number);

    int number = 1;
    int cols = 0;
    int rows = 0;
    Cell hero;
    Side heading = Side::down;
    std::vector<TubePlace> tubes;
    Cell exit;
    std::vector<Cell> stars;
    std::vector<Cell> blocks;
    std::vector<SpringPlace> springs;
    std::optional<Cell> key;

    /// Units a frame.
    int speed() const;
};

/// How far ahead of its middle the hero's front lies, by the axis it moves along.
struct Reach {
    int across = 0;  ///< moving left or right
    int upDown = 0;  ///< moving up or down
};

/// The hero, who walks by itself a fixed step each frame, in the field's units. Its cell is the one it has
/// entered, which its front may reach before its middle does.
struct Walker {
    Point position;
    Side heading = Side::down;
    Cell cell;
};

/// What one frame did, beyond moving the hero.
struct Moment {
    enum class What { moved, turned, bounced, star, key, success, fail };

    What what = What::moved;
    /// Of the spring that threw the hero back, or of the star that it took.
    int index = -1;
};

/// The rules of the board: the hero's walk through ground and tubes, and the tubes that the player shifts.
class Field {
public:
    Field(const Level& level, Reach reach);

    /// One frame of the hero. After a success or failure nothing moves any more.
    Moment step();
    bool isOver() const { return _over; }

    /// Takes a tube up, so that its cells are ground; not the one that holds the hero.
    bool pick(int tube);
    /// Puts the tube that is held down that many cells away, if all its cells fit there on ground; else
    /// where it was. Says whether it moved.
    bool shift(int tube, Cell offset);
    /// Puts the tube that is held down where it was.
    void release(int tube);
    bool fits(int tube, Cell at) const;

    const Level& level() const { return _level; }
    const Walker& hero() const { return _hero; }
    const std::vector<TubePlace>& tubes() const { return _tubes; }
    std::optional<int> lockedTube() const { return _lockedTube; }
    std::optional<int> heldTube() const { return _heldTube; }
    bool hasKey() const { return _hasKey; }
    bool isStarTaken(int star) const { return _starsTaken.at(star); }
    int starsTaken() const;
    Kind kind(Cell cell) const { return _grid[cell]; }
    int speed() const { return _speed; }

private:
    int reachAlong(Side heading) const;
    void markTube(int tube, Kind kind);
    /// A tube laid onto the hero's own cell: it runs on through the tube if that opens ahead, else it fails.
    void settleOnto(int tube);
    bool enter(Cell cell, Side entry);
    std::optional<int> tubeAt(Cell cell) const;
    Moment walkOnGround(Cell next, bool fromTube);
    Moment end(Moment::What what);
    void advance(int step);
    int starAt(Cell cell) const;

    Level _level;
    Reach _reach;
    int _speed = 0;
    Grid<Kind> _grid;
    std::vector<TubePlace> _tubes;
    Walker _hero;
    std::optional<Side> _exit;
    std::optional<int> _lockedTube;
    std::optional<int> _heldTube;
    std::vector<bool> _starsTaken;
    bool _hasKey = false;
    bool _stranded = false;
    bool _over = false;
};

}  // namespace velko::varerarev
