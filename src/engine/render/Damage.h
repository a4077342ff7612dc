#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace velko {

/// The parts of a target that must be drawn again when a frame with the footprints `after` replaces one
/// with `before`: where a drawing is new, gone or changed, or follows another than before, in both frames.
/// The parts are boxes of whole pixels that do not overlap; the whole target stands for them when they would
/// cover most of it. None means that the frames look the same.
std::vector<Rect> damageBetween(std::span<const Footprint> before, std::span<const Footprint> after,
                                Size target);

}  // namespace velko
