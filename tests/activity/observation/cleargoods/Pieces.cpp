/*
 * Names every picture beginning with item_ as a piece of ClearGoods.
 */
#include "activity/Pieces.h"

namespace velko::cleargoods {
namespace {

const Declared<PiecesRow> pieces{{.game = "ClearGoods", .pictures = {"item_*"}}};

}  // namespace
}  // namespace velko::cleargoods
