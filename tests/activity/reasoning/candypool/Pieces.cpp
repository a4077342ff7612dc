/*
 * Declares that CandyPool's piece pictures have names beginning with "dol_".
 */
#include "activity/Pieces.h"

namespace velko::candypool {
namespace {

const Declared<PiecesRow> pieces{{.game = "CandyPool", .pictures = {"dol_*"}}};

}  // namespace
}  // namespace velko::candypool
