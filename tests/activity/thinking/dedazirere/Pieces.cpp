/*
 * Declares DedaziRere's piece pictures: food, needle and the insect_* pattern.
 */
#include "activity/Pieces.h"

namespace velko::dedazirere {
namespace {

const Declared<PiecesRow> pieces{{.game = "DedaziRere", .pictures = {"food", "insect_*", "needle"}}};

}  // namespace
}  // namespace velko::dedazirere
