/*
 * Declares LonelyGhost's row of pieces, pictured by the pattern "ghost_*".
 */
#include "activity/Pieces.h"

namespace velko::lonelyghost {
namespace {

const Declared<PiecesRow> pieces{{.game = "LonelyGhost", .pictures = {"ghost_*"}}};

}  // namespace
}  // namespace velko::lonelyghost
