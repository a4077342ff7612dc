/*
 * Registers the pattern "block_*" for the pictures of Zudavozi's pieces.
 */
#include "activity/Pieces.h"

namespace velko::zudavozi {
namespace {

const Declared<PiecesRow> pieces{{.game = "Zudavozi", .pictures = {"block_*"}}};

}  // namespace
}  // namespace velko::zudavozi
