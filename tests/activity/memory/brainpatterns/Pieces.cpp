/*
 * Declares the pictures of BrainPatterns' pieces: tile_flip and tile_normal.
 */
#include "activity/Pieces.h"

namespace velko::brainpatterns {
namespace {

const Declared<PiecesRow> pieces{{.game = "BrainPatterns", .pictures = {"tile_flip", "tile_normal"}}};

}  // namespace
}  // namespace velko::brainpatterns
