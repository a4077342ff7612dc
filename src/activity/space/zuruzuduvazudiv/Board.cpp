/*
 * Turns a level into a grid of rock cells, then builds the physics world that the piggy rolls
 * through from that grid. The level's offsets count from the piggy's starting cell, so zones,
 * ledges and obstacles move with it. Ramps join the same world stroke by stroke as fixed bodies.
 * After `run` sets the spin, each `step` advances the world and judges the outcome by the cell
 * under the piggy's centre.
 */
#include "Board.h"

#include <numbers>

#include "Obstacles.h"

namespace velko::zuruzuduvazudiv {
namespace {

constexpr double GRAVITY_Y = 600;
constexpr physics::Material ROCK{.elasticity = 1};
constexpr physics::Material PIGGY{.elasticity = 1};
constexpr double PIGGY_MASS = 1;
/// Hangs under its ledge rather than standing on it.
constexpr std::string_view LADDER = "ladder";
constexpr double LADDER_DROP = 5;
constexpr double ZONE_MARGIN = 16;

bool isRock(const WallGrid& grid, Cell cell) {
    return !grid.contains(cell) || grid[cell];
}

// The exact opposite of `isRock`, so a cell outside the grid is never open.
bool isOpen(const WallGrid& grid, Cell cell) {
    return grid.contains(cell) && !grid[cell];
}

}  // namespace

int wallType(const WallGrid& grid, Cell cell) {
    const auto rockAt = [&](int dc, int dr) { return isRock(grid, cell + Cell{dc, dr}); };
    const int mask =
        (rockAt(-1, 0) ? 1 : 0) + (rockAt(0, -1) ? 2 : 0) + (rockAt(1, 0) ? 4 : 0) + (rockAt(0, 1) ? 8 : 0);
    if (mask != 15) return mask;
    const auto openAt = [&](int dc, int dr) { return isOpen(grid, cell + Cell{dc, dr}); };
    // Only a cell with rock on all four sides gets here. Where a ledge leaves the wall in column
    // 0, the outside gives 1 and the rock above, right and below 2 + 4 + 8, which makes 15; open
    // cells above and below the ledge's first cell then turn it into 16. If both sides qualify,
    // the right one wins.
    if (openAt(1, -1) && openAt(1, 1)) return 16;
    if (openAt(-1, -1) && openAt(-1, 1)) return 17;
    return mask;
}

Board::Board(const Level& level, int rows, Size piggySize)
    : _grid(COLS, rows),
      _piggyCell{1, MIN_ROW + level.piggy},
      _homeCell{COLS - 2, MIN_ROW + level.piggy + level.home},
      _speed(level.speed),
      _world({.gravity = {0, GRAVITY_Y}}) {
    // Must come before `addWalls`, which reads the finished grid.
    layRock(level);
    addWalls();
    for (const Level::Zone& zone : level.canvas) {
        const Rect block = rectOf(_piggyCell + zone.offset);
        // A zone of 3 by 2 cells measures 224 by 160: 192 + 32 and 128 + 32.
        _zones.push_back({block.x - ZONE_MARGIN, block.y - ZONE_MARGIN,
                          TILE_SIZE * zone.cols + 2 * ZONE_MARGIN, TILE_SIZE * zone.rows + 2 * ZONE_MARGIN});
    }
    addObstacles(level);

    // The centre sits half a picture's height above the stand's top: in row 5 with a height of 61,
    // y is 384 - 30 = 354.
    _piggyStart = {rectOf(_piggyCell).center().x,
                   (_piggyCell.row + 1) * TILE_SIZE - halfOf(piggySize.height)};
    _piggy = _world.add(physics::BodyKind::dynamic, _piggyStart);
    _piggy->addCircle(halfOf(piggySize.width), PIGGY).setMass(PIGGY_MASS);
}

void Board::layRock(const Level& level) {
    for (int row = 0; row < rows(); ++row) {
        _grid[{0, row}] = true;
        if (row >= RIGHT_WALL_TOP) _grid[{COLS - 1, row}] = true;
    }
    _grid[_piggyCell + Cell{0, 1}] = true;
    // Columns 17 and 18 carry the home and the cell before it, and meet the right wall in column
    // 19.
    _grid[{COLS - 3, _homeCell.row + 1}] = true;
    _grid[{COLS - 2, _homeCell.row + 1}] = true;
    for (const Level::Ledge& ledge : level.obstacles) {
        const Cell left = _piggyCell + ledge.offset;
        _grid[left] = true;
        _grid[left + Cell{1, 0}] = true;
    }
}

// A run of rock along a row is one box, so that nothing rolling along its top meets a seam.
void Board::addWalls() {
    const physics::BodyPtr walls = _world.add(physics::BodyKind::fixed);
    for (int row = 0; row < rows(); ++row) {
        for (int col = 0; col < COLS;) {
            if (!_grid[{col, row}]) {
                ++col;
                continue;
            }
            const int first = col;
            while (col < COLS && _grid[{col, row}]) ++col;
            // Rock in columns 3 and 4 of row 5 gives one box at (192, 320), 128 wide and 64 high.
            walls->addBox({first * TILE_SIZE, row * TILE_SIZE, (col - first) * TILE_SIZE, TILE_SIZE}, ROCK);
        }
    }
}

void Board::addObstacles(const Level& level) {
    for (const Level::Ledge& ledge : level.obstacles) {
        // The ledge itself is still rock, as `layRock` has laid it.
        if (ledge.obstacle == EMPTY_LEDGE) continue;
        const Cell left = _piggyCell + ledge.offset;
        const Size size = Obstacles::lookup(ledge.obstacle).size;
        // Centred on the seam between the ledge's two cells.
        const double x = (left.col + 1) * TILE_SIZE - halfOf(size.width);
        const double y = ledge.obstacle == LADDER ? (left.row + 1) * TILE_SIZE + LADDER_DROP
                                                  : left.row * TILE_SIZE - size.height;
        _obstacles.push_back({ledge.obstacle, {x, y}});
        Obstacles::createBody(_world, ledge.obstacle, {x + halfOf(size.width), y + halfOf(size.height)});
    }
}

int Board::addRamp(const std::vector<Point>& stroke) {
    const physics::BodyPtr ramp = _world.add(physics::BodyKind::fixed);
    if (stroke.empty()) return 0;
    int slivers = 0;
    Point anchor = stroke.front();
    for (const Point point : stroke) {
        // The anchor stays put, so short moves add up until they reach the thickness. With points
        // at x 0, 3, 5 and 8 on a level line, only 5 makes a sliver, and the tail to 8 gets none.
        if (distance(anchor, point) < ROUTE_THICKNESS) continue;
        if (point.x > anchor.x) {
            ramp->addPolygon({anchor, point, {point.x, point.y + ROUTE_THICKNESS}});
        } else if (point.x < anchor.x) {
            ramp->addPolygon({anchor, point, {anchor.x, anchor.y - ROUTE_THICKNESS}});
        } else {
            ramp->addPolygon({anchor, point, {point.x + ROUTE_THICKNESS, point.y}});
        }
        anchor = point;
        ++slivers;
    }
    return slivers;
}

void Board::run() {
    // The level's speed counts turns, made radians here.
    _piggy->setAngularVelocity(_speed * 2 * std::numbers::pi);
}

Board::Run Board::step() {
    _world.step();
    const Cell cell = cellAt(_piggy->position());
    if (cell == _homeCell) return Run::home;
    // Only the row counts as a fall, so a piggy beyond the sides is still rolling until it drops
    // below the last row.
    return cell.row >= rows() ? Run::fallen : Run::rolling;
}

}  // namespace velko::zuruzuduvazudiv
