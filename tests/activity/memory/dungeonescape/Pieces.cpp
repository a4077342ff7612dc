/*
 * Declares the pictures of DungeonEscape's pieces: the stone, the raft and the lion's.
 */
#include "activity/Pieces.h"

namespace velko::dungeonescape {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "DungeonEscape", .pictures = {"steppingstone", "raft", "idle_*", "sinking*"}}};

}  // namespace
}  // namespace velko::dungeonescape
