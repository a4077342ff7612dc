/*
 * Names the pictures of Zadiz's pieces by a single pattern, block_*.
 */
#include "activity/Pieces.h"

namespace velko::zadiz {
namespace {

const Declared<PiecesRow> pieces{{.game = "Zadiz", .pictures = {"block_*"}}};

}  // namespace
}  // namespace velko::zadiz
