/*
 * Declares the pictures that match symbol_* as SameSymbol's pieces.
 */
#include "activity/Pieces.h"

namespace velko::samesymbol {
namespace {

const Declared<PiecesRow> pieces{{.game = "SameSymbol", .pictures = {"symbol_*"}}};

}  // namespace
}  // namespace velko::samesymbol
