/*
 * Builds a tile once from four tinted triangles with a bevel over each and a lock on top; `init`
 * then restyles it as often as it is reused.
 */
#include "Tile.h"

namespace velko::mosaicartist {
namespace {

struct Part {
    const char* triangle;
    const char* bevel;
    Point at;
};

// In the order of `Sides`, since `build` and `init` pair triangle and colour by index.
constexpr std::array<Part, 4> PARTS{{
    {"mosaic_up", "bevel_up", {0, 0}},
    {"mosaic_right", "bevel_right", {TILE_SIZE / 2, 0}},
    {"mosaic_down", "bevel_down", {0, TILE_SIZE / 2}},
    {"mosaic_left", "bevel_left", {0, 0}},
}};

}  // namespace

Palette& Palette::shared() {
    static Palette palette;
    return palette;
}

void Tile::build() {
    for (std::size_t side = 0; side < PARTS.size(); ++side) {
        _triangles[side] = add<Image>({.at = PARTS[side].at}, PARTS[side].triangle);
        add<Image>({.at = PARTS[side].at}, PARTS[side].bevel);
    }
    _lock = add<Node>({.touchable = false});
    const auto cover = _lock->add<Image>("mosaic_cover");
    _lock->add<Image>({.at = cover->bounds().center(), .anchor = CENTER}, "locked");
}

void Tile::init(const Sides& sides, bool locked) {
    _sides = sides;
    _locked = locked;
    for (std::size_t side = 0; side < _triangles.size(); ++side) {
        _triangles[side]->setTint(Palette::shared().at(sides[side]));
    }
    _lock->setVisible(locked);
    // A reused tile may still carry the cell of its last mosaic.
    cell.reset();
}

}  // namespace velko::mosaicartist
