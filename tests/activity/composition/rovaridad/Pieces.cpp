/*
 * Names Rovaridad's pieces by two patterns, its items and its tools.
 */
#include "activity/Pieces.h"

namespace velko::rovaridad {
namespace {

const Declared<PiecesRow> pieces{{.game = "Rovaridad", .pictures = {"item_*", "tool_*"}}};

}  // namespace
}  // namespace velko::rovaridad
