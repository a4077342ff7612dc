#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "Level.h"
#include "engine/physics/World.h"

namespace velko::zuruzuduvazudiv {

/// Whether each cell is rock, as `Board` and the title lay it out.
using WallGrid = Grid<bool>;

/// Halves a picture's length as its layout does, in whole units.
inline int halfOf(double length) {
    return static_cast<int>(length) / 2;
}

/// Which of a rock cell's neighbours are rock as well (1 left, 2 up, 4 right, 8 down; outside counts as
/// rock), which names its picture. A cell closed all round that a ledge leaves to the right is 16, to the
/// left 17.
int wallType(const WallGrid& grid, Cell cell);

/// One level's cliff and the piggy's run across it, in the screen's design units: cell (c, r) covers
/// x 64c to 64c + 64 and y 64r to 64r + 64.
class Board {
public:
    static constexpr double TILE_SIZE = 64;
    static constexpr int COLS = 20;
    /// The highest row that the piggy may stand in.
    static constexpr int MIN_ROW = 2;
    /// The right wall's first row: the top row there lies under the dashboard's score box, and is sky.
    static constexpr int RIGHT_WALL_TOP = 1;
    /// The thickness of a drawn ramp.
    static constexpr double ROUTE_THICKNESS = 4;

    enum class Run { rolling, home, fallen };

    struct Obstacle {
        std::string name;
        /// The top-left corner of its picture.
        Point at;
    };

    /// `piggySize` is that of its picture, whose width is the piggy's diameter.
    Board(const Level& level, int rows, Size piggySize);

    /// As many as cover that height.
    static int rowsFor(double height) { return static_cast<int>(std::ceil(height / TILE_SIZE)); }
    static Rect rectOf(Cell cell) {
        return {cell.col * TILE_SIZE, cell.row * TILE_SIZE, TILE_SIZE, TILE_SIZE};
    }
    static Cell cellAt(Point point) {
        return {static_cast<int>(std::floor(point.x / TILE_SIZE)),
                static_cast<int>(std::floor(point.y / TILE_SIZE))};
    }

    const WallGrid& grid() const { return _grid; }
    int rows() const { return _grid.rows(); }
    Cell piggyCell() const { return _piggyCell; }
    Cell homeCell() const { return _homeCell; }
    /// Where ramps may be drawn: blocks of cells with a margin of a quarter cell.
    const std::vector<Rect>& zones() const { return _zones; }
    const std::vector<Obstacle>& obstacles() const { return _obstacles; }
    double speed() const { return _speed; }

    /// A ramp along a stroke: a sliver under each step of at least `ROUTE_THICKNESS` from the last point
    /// used. Gives the number of slivers.
    int addRamp(const std::vector<Point>& stroke);
    /// Sets the piggy spinning clockwise at the level's speed, so that it rolls to the right.
    void run();
    /// Advances by a frame.
    Run step();

    physics::Body& piggy() const { return *_piggy; }
    /// Its centre while it waits on its stand.
    Point piggyStart() const { return _piggyStart; }

private:
    void layRock(const Level& level);
    void addWalls();
    void addObstacles(const Level& level);

    WallGrid _grid;
    Cell _piggyCell;
    Cell _homeCell;
    double _speed;
    std::vector<Rect> _zones;
    std::vector<Obstacle> _obstacles;
    physics::World _world;
    physics::BodyPtr _piggy;
    Point _piggyStart;
};

}  // namespace velko::zuruzuduvazudiv
