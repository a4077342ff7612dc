/*
 * Names the piece pictures of "Suitcase" by the single pattern "item_*".
 */
#include "activity/Pieces.h"

namespace velko::suitcase {
namespace {

const Declared<PiecesRow> pieces{{.game = "Suitcase", .pictures = {"item_*"}}};

}  // namespace
}  // namespace velko::suitcase
