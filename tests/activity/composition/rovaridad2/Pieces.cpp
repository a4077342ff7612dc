/*
 * Names Rovaridad2's pieces by two patterns, its items and baking things.
 */
#include "activity/Pieces.h"

namespace velko::rovaridad2 {
namespace {

const Declared<PiecesRow> pieces{{.game = "Rovaridad2", .pictures = {"item_*", "bake_*"}}};

}  // namespace
}  // namespace velko::rovaridad2
