/*
 * Shows the grass and keeps `_plot`, the tile table and the drawn images in step. `add` lets the
 * plot decide before it draws anything. `disappear` bares the plot and the table at once while the
 * images still spin, so new turf can be laid there meanwhile.
 */
#include "PlayGround.h"

#include <cmath>
#include <numbers>

namespace velko::eightsquare {
namespace {

/// The stone frame's picture is stretched about its middle, which covers the plot exactly.
constexpr Borders FRAME_BORDERS{.left = 17, .top = 17, .right = 18, .bottom = 18};
constexpr Seconds VANISH_TIME = 0.5s;
constexpr double VANISHED_SCALE = 0.1;

Point centerOf(Cell cell) {
    return {(cell.col + 0.5) * PlayGround::TILE_SIZE, (cell.row + 0.5) * PlayGround::TILE_SIZE};
}

}  // namespace

void PlayGround::build() {
    const Size plot{Plot::COLS * TILE_SIZE, Plot::ROWS * TILE_SIZE};
    Node::add<Image>({.at = {-FRAME_BORDERS.left, -FRAME_BORDERS.top}}, "stone_wall")
        ->nineSlice({plot.width + FRAME_BORDERS.left + FRAME_BORDERS.right,
                     plot.height + FRAME_BORDERS.top + FRAME_BORDERS.bottom},
                    FRAME_BORDERS);
    Node::add<Image>("ground_tile")->tile(plot);
    _grass = Node::add<Node>({.touchable = false});
}

Cell PlayGround::cellAt(Point local) {
    // Rounds down rather than towards zero: x = -40 gives floor(-0.125) = -1, which `fits`
    // refuses, where a bare cast would give column 0.
    return {static_cast<int>(std::floor(local.x / TILE_SIZE + 0.5)),
            static_cast<int>(std::floor(local.y / TILE_SIZE + 0.5))};
}

bool PlayGround::add(Cell at, const Turf& turf) {
    if (!_plot.lay(turf, at)) return false;
    for (const Cell cell : turf.cells()) {
        if (!turf[cell]) continue;
        _tiles[at + cell] = _grass->add<Image>({.at = centerOf(at + cell), .anchor = CENTER}, "lawn_green");
    }
    return true;
}

void PlayGround::disappear(const std::vector<Cell>& cells) {
    _plot.clear(cells);
    for (const Cell cell : cells) {
        // Empties the entry now, so that the vanishing image is no longer the cell's tile and its
        // removal leaves a newly laid one alone.
        const Ptr<Image> tile = std::exchange(_tiles[cell], nullptr);
        if (!tile) continue;
        tween(*tile, VANISH_TIME)
            .by(ROTATION, 2 * std::numbers::pi)
            .scaleTo(VANISHED_SCALE)
            .to(ALPHA, 0)
            .then([&tile = *tile] { tile.removeFromParent(); });
    }
}

void PlayGround::clear() {
    _plot.clear();
    _tiles = Grid<Ptr<Image>>(Plot::COLS, Plot::ROWS);
    // Also takes away images still vanishing, which the table no longer holds.
    _grass->removeChildren();
}

}  // namespace velko::eightsquare
