/*
 * Declares FindThePug's row of pieces, pictured by the pattern "owl_*".
 */
#include "activity/Pieces.h"

namespace velko::findthepug {
namespace {

const Declared<PiecesRow> pieces{{.game = "FindThePug", .pictures = {"owl_*"}}};

}  // namespace
}  // namespace velko::findthepug
