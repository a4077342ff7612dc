/*
 * Draws a board of hexagonal cells with bushes and a fox, and reports the cell under a lifted
 * finger. Pictures are placed through cornerOf and centerOf, and cellAt goes the other way for
 * touches, so they must keep to one geometry. init empties the board before addWall and addFox
 * fill it, and move needs the fox that addFox makes.
 */
#include "PlayGround.h"

#include <cmath>

#include "engine/input/Touch.h"
#include "engine/motion/Ease.h"

namespace velko::vodudazuvozu {
namespace {

constexpr Playback FOX_PLAYBACK{.fps = 24};
constexpr double HALF_WIDTH = PlayGround::HEXA_WIDTH / 2;
constexpr double POINT_HEIGHT = PlayGround::HEXA_HEIGHT - PlayGround::SECTOR_HEIGHT;

}  // namespace

void Fox::build() {
    _idle = add<Clip>({.anchor = CENTER}, "fox_idle_", FOX_PLAYBACK);
    _walk = add<Clip>({.anchor = CENTER, .visible = false}, "fox_walk_", FOX_PLAYBACK);
    _walk->stop();
}

// The scale goes to the walking clip alone, so the idle clip keeps facing left after a walk to the
// right.
void Fox::walk(double xScale) {
    _idle->stop();
    _idle->setVisible(false);
    _walk->setScale(xScale, 1);
    _walk->setVisible(true);
    _walk->play();
}

void Fox::idle() {
    _walk->stop();
    _walk->setVisible(false);
    _idle->setVisible(true);
    _idle->play();
}

// Odd rows lie half a cell further right: {1, 1} starts at 174 + 87 = 261 across and 150 down.
Point PlayGround::cornerOf(Cell cell) {
    return {HEXA_WIDTH * cell.col + (cell.row % 2) * HALF_WIDTH, SECTOR_HEIGHT * cell.row};
}

Point PlayGround::centerOf(Cell cell) {
    return cornerOf(cell) + Point{HALF_WIDTH, HEXA_HEIGHT / 2};
}

Size PlayGround::sizeOf(int cols, int rows) {
    return {HEXA_WIDTH * cols + (rows > 1 ? HALF_WIDTH : 0), SECTOR_HEIGHT * (rows - 1) + HEXA_HEIGHT};
}

// Each band of rows 150 high holds the body of one row and the points of the row above, which reach down
// into its upper corners.
Cell PlayGround::cellAt(Point local) {
    const int sx = static_cast<int>(std::floor(local.x / HEXA_WIDTH));
    const int sy = static_cast<int>(std::floor(local.y / SECTOR_HEIGHT));
    const int lx = static_cast<int>(local.x - sx * HEXA_WIDTH);
    const int ly = static_cast<int>(local.y - sy * SECTOR_HEIGHT);
    if (sy % 2 == 0) {
        if (ly < POINT_HEIGHT - lx * GRADIENT) return {sx - 1, sy - 1};
        if (ly < lx * GRADIENT - POINT_HEIGHT) return {sx, sy - 1};
        return {sx, sy};
    }
    // In an odd row two cells meet at the middle of the sector, below the point of the row above.
    // For (200, 160), lx is 26 and ly 10, less than 26 * 50 / 87 or about 14.9, so the cell is {1,
    // 0}; at (200, 170) it is {0, 1}.
    if (lx >= HALF_WIDTH) return ly < 2 * POINT_HEIGHT - lx * GRADIENT ? Cell{sx, sy - 1} : Cell{sx, sy};
    return ly < lx * GRADIENT ? Cell{sx, sy - 1} : Cell{sx - 1, sy};
}

void PlayGround::build() {
    _tiles = add<Node>();
    _walls = add<Node>({.touchable = false});
    listen(TOUCH_ENDED, [this](const Touch& touch) { onTouchEnded(touch.in(*this)); });
}

void PlayGround::init(int cols, int rows) {
    _cols = cols;
    _rows = rows;
    _tiles->removeChildren();
    _walls->removeChildren();
    // The fox is kept for the next addFox, so a step still under way must not go on moving it.
    if (_fox) _fox->killTweens();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            _tiles->add<Image>({.at = cornerOf({col, row})}, "hexa_tile");
        }
    }
}

void PlayGround::addWall(Cell cell) {
    _walls->add<Image>({.at = cornerOf(cell)}, "wall_tile");
}

void PlayGround::addFox(Cell cell) {
    if (!_fox) _fox = make<Fox>();
    _fox->killTweens();
    _fox->setPosition(centerOf(cell));
    _fox->idle();
    _walls->addChild(_fox);
}

void PlayGround::move(Cell from, Cell to) {
    // From an even row the same column in a neighbouring row lies half a cell to the right, from
    // an odd row half a cell to the left.
    const bool rightwards = from.row % 2 == 0 ? to.col >= from.col : to.col > from.col;
    _fox->walk(rightwards ? -1 : 1);
    tween(*_fox, STEP_TIME).to(X, centerOf(to).x).to(Y, centerOf(to).y).then([this] { _fox->idle(); });
}

void PlayGround::onTouchEnded(Point local) {
    if (local.x < 0 || local.y < 0) return;
    const Cell cell = cellAt(local);
    // cellAt can still give -1 here: (0, 0) lies outside the first hexagon's slanted edge and
    // yields {-1, -1}.
    if (cell.col >= 0 && cell.col < _cols && cell.row >= 0 && cell.row < _rows) emit(SELECT_TILE, cell);
}

}  // namespace velko::vodudazuvozu
