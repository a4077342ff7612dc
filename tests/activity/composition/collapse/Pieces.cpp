/*
 * Declares the pictures matching `item_*` as the pieces of Collapse.
 */
#include "activity/Pieces.h"

namespace velko::collapse {
namespace {

const Declared<PiecesRow> pieces{{.game = "Collapse", .pictures = {"item_*"}}};

}  // namespace
}  // namespace velko::collapse
