#pragma once

#include "engine/display/Path.h"

namespace velko {

/// The shadow that a board lying flat casts on the table under it, with the light from the upper left: only
/// the strips that show beside the board's right and bottom edges, so that nothing under the board is filled.
/// `offset` is how far the shadow falls, right and down, in the board's own units; both parts above 0.
Path castShadow(const Rect& board, Point offset);

}  // namespace velko
