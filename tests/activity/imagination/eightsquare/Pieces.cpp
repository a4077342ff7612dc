/*
 * Declares EightSquare's pieces by the picture name pattern mole*.
 */
#include "activity/Pieces.h"

namespace velko::eightsquare {
namespace {

const Declared<PiecesRow> pieces{{.game = "EightSquare", .pictures = {"mole*"}}};

}  // namespace
}  // namespace velko::eightsquare
