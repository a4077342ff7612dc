/*
 * Declares by name pattern InsectFriends' piece pictures, insects and tables alike.
 */
#include "activity/Pieces.h"

namespace velko::insectfriends {
namespace {

const Declared<PiecesRow> pieces{{.game = "InsectFriends", .pictures = {"insect_*", "table_*"}}};

}  // namespace
}  // namespace velko::insectfriends
