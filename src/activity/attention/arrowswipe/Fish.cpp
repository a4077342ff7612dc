#include "Fish.h"

namespace velko::arrowswipe {
namespace {

/// By kind. All are drawn facing left.
constexpr std::array CLIPS{"fish", "hero", "shark"};

}  // namespace

Fish::Fish(Cell cell) : Clip(CLIPS.front()) {
    place({.at = Point{cell.col + 0.5, cell.row + 0.5} * TILE_SIZE, .anchor = CENTER, .touchable = false});
}

void Fish::update(Kind kind, Direction facing) {
    setFrames(CLIPS[static_cast<int>(kind)]);
    // Half a turn would leave it swimming upside down.
    const bool mirrored = facing == Direction::right;
    setScale(mirrored ? -1 : 1, 1);
    setRotation(mirrored ? 0 : angleOf(facing, Direction::left));
}

}  // namespace velko::arrowswipe
