/*
 * Declares that InsectFriends' new level comes with the start, after 2.5 seconds.
 */
#include "activity/LevelShown.h"

namespace velko::insectfriends {
namespace {

const Declared<LevelShownRow> levelShown{
    {.game = "InsectFriends", .when = NewLevel::withStart, .after = 2.5s}};

}  // namespace
}  // namespace velko::insectfriends
