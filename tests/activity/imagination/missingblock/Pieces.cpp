/*
 * Declares one row that names MissingBlock's pictures by the pattern photo_*.
 */
#include "activity/Pieces.h"

namespace velko::missingblock {
namespace {

const Declared<PiecesRow> pieces{{.game = "MissingBlock", .pictures = {"photo_*"}}};

}  // namespace
}  // namespace velko::missingblock
