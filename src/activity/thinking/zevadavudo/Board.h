#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/view/base/BaseGame.h"
#include "engine/Grid.h"

namespace velko::zevadavudo {

/// The side of a cell, in design units.
inline constexpr int TILE_SIZE = 64;
/// Walking speed: a segment of a path takes this long per unit of its length, so 100 units a second.
inline constexpr double TIME_PER_DISTANCE = 0.01;
/// Avatars whose feet come this near, or nearer, run into each other.
inline constexpr double COLLISION_DISTANCE = 48;
/// A drawn path keeps a point only this far, or further, from the last one it kept.
inline constexpr double MIN_DISTANCE = 5;

/// What a cell holds, as the level data codes it.
enum class Tile { wall = -1, empty = 0, avatar = 1, house = 2, tree = 3, rock = 4 };

enum class AvatarType { red, yellow, black };

/// The pose of an avatar: walking (0 to 3), standing (4 to 7) and failed (8 to 11), each in the four facings.
/// "Front" faces the viewer, so walking down the screen is front and up the screen is back.
enum Orientation {
    FRONT_RIGHT,
    FRONT_LEFT,
    BACK_RIGHT,
    BACK_LEFT,
    IDLE_FRONT_RIGHT,
    IDLE_FRONT_LEFT,
    IDLE_BACK_RIGHT,
    IDLE_BACK_LEFT,
    FAIL_FRONT_RIGHT,
    FAIL_FRONT_LEFT,
    FAIL_BACK_RIGHT,
    FAIL_BACK_LEFT,
};

/// Where an avatar standing in a cell has its feet.
constexpr Point standPoint(Cell cell) {
    return {cell.col * TILE_SIZE + 27.0, cell.row * TILE_SIZE + 46.0};
}
constexpr Cell cellOf(Point point) {
    return {static_cast<int>(std::floor(point.x / TILE_SIZE)),
            static_cast<int>(std::floor(point.y / TILE_SIZE))};
}

/// One level of the data file; cells count from 0 here, though the file counts them from 1.
struct Level {
    struct Avatar {
        AvatarType type = AvatarType::red;
        Cell start;
        Orientation pose = IDLE_FRONT_RIGHT;
        /// The left cell of its house, which is two cells wide.
        Cell home;
    };
    std::vector<Avatar> avatars;
    std::vector<Cell> trees;
    std::vector<Cell> rocks;
    std::vector<Cell> walls;
    /// One way home for each avatar, walked all at once: the cells whose stand points a finger passes
    /// through, from the one after the avatar's own. Empty where the file keeps none.
    std::vector<std::vector<Cell>> routes;
};

/// From the JSON text of a `level` element; a level that breaks the form is refused with a `DataError`.
Level parseLevel(std::string_view json);
/// The `level` elements of the data file, in order.
std::vector<Level> readLevels();

/// An avatar's walk along the points of its path at an even speed. The first point is where the finger went
/// down, which the walk never goes to: it starts from the avatar's feet and spends the first segment's time
/// getting to the second point. A segment lasts as long as its length asks, however short, and the time left
/// over in a step goes on into the next.
class Walk {
public:
    Walk(Point from, std::vector<Point> points);

    void advance(Seconds time);
    Point position() const { return _position; }
    bool finished() const { return _segment >= std::ssize(_points) - 1; }
    /// Of the segment under way: `FRONT_RIGHT` to `BACK_LEFT`.
    Orientation heading() const {
        return _headings.empty() ? FRONT_RIGHT : _headings[std::min(_segment, last())];
    }

private:
    int last() const { return static_cast<int>(_headings.size()) - 1; }
    Point segmentStart() const;

    std::vector<Point> _points;
    std::vector<Orientation> _headings;
    Point _from;
    Point _position;
    int _segment = 0;
    Seconds _elapsed{};  ///< within the segment under way
};

/// The rules of a board: the grid, the avatars, their drawn paths and their simultaneous walks, judged once a
/// frame.
class Board {
public:
    struct Avatar {
        AvatarType type = AvatarType::red;
        Cell cell;
        Point position;
        Orientation pose = IDLE_FRONT_RIGHT;
        std::vector<Point> coords;
        std::optional<Walk> walk;
        /// It has stopped for good.
        bool moveDone = false;
        /// It has walked into its own house.
        bool success = false;
    };
    struct House {
        AvatarType type = AvatarType::red;
        Cell cell;  ///< the left of its two cells
    };
    /// What one frame's judgement brought.
    struct Verdicts {
        /// Avatars that walked into a house this frame, and whose house that is.
        struct Entry {
            int avatar = 0;
            int house = 0;
        };
        std::vector<Entry> housed;
        /// Avatars that stopped this frame for any other reason.
        std::vector<int> stopped;
        /// Set on the frame in which the last avatar stopped.
        std::optional<Result> result;
    };

    Board(int cols, int rows) : _coords(cols, rows, Tile::empty) {}

    void setUp(const Level& level);
    int cols() const { return _coords.cols(); }
    int rows() const { return _coords.rows(); }
    /// Outside the grid lies free ground.
    Tile at(Cell cell) const { return _coords.contains(cell) ? _coords[cell] : Tile::empty; }
    const std::vector<Avatar>& avatars() const { return _avatars; }
    const std::vector<House>& houses() const { return _houses; }

    /// The first avatar standing in that cell.
    std::optional<int> avatarAt(Cell cell) const;
    /// A new path from that avatar, in place of any it had.
    void beginPath(int avatar, Point point);
    /// Keeps the point if it lies far enough from the last; says whether it did.
    bool extendPath(int avatar, Point point);
    bool everyoneHasAPath() const;
    /// All avatars set off together. One whose path is a single point has nowhere to go, and fails at once.
    void startWalks();
    bool walking() const { return _walking; }

    /// Moves every walk on; walks go on to their ends whether or not anybody judges them.
    void advance(Seconds time);
    /// The frame's judgement of cells, collisions and the end of the level; nothing once there is a result.
    Verdicts judge();
    bool decided() const { return _decided; }

private:
    void stop(int avatar);
    void checkCollisions(Verdicts& verdicts);

    Grid<Tile> _coords;
    std::vector<Avatar> _avatars;
    std::vector<House> _houses;
    bool _walking = false;
    bool _decided = false;
};

}  // namespace velko::zevadavudo
