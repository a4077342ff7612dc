#pragma once

#include <optional>

#include "engine/Geometry.h"
#include "engine/display/Bitmap.h"

namespace velko {

/// Bitmaps that hold a block of opaque white, such as the baked pages of pictures: plain colour is drawn from
/// its middle, with the bitmap's pictures in one call.
///
/// `pixels` is the block, in pixels of the bitmap; a bitmap is forgotten when it goes.
void holdsWhite(const Bitmap& bitmap, const Rect& pixels);
/// The middle of a bitmap's white block, as shares of its width and height; none where it holds none.
std::optional<Point> whiteSpotOf(const Bitmap& bitmap);

}  // namespace velko
