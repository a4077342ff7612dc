/*
 * Declares which pictures count as Make13's pieces: those matching card_*.
 */
#include "activity/Pieces.h"

namespace velko::make13 {
namespace {

const Declared<PiecesRow> pieces{{.game = "Make13", .pictures = {"card_*"}}};

}  // namespace
}  // namespace velko::make13
