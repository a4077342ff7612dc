/*
 * Declares which pictures are MemoryArtist's pieces, by the patterns item_* and goat_*.
 */
#include "activity/Pieces.h"

namespace velko::memoryartist {
namespace {

const Declared<PiecesRow> pieces{{.game = "MemoryArtist", .pictures = {"item_*", "goat_*"}}};

}  // namespace
}  // namespace velko::memoryartist
