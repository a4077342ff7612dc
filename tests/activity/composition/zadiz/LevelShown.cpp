#include "activity/LevelShown.h"

namespace velko::zadiz {
namespace {

// The GOAL box counts a level's loops up to the level's own number, which rises with the result of its last
// loop.
const Declared<LevelShownRow> levelShown{
    {.game = "Zadiz", .when = NewLevel::atOnce, .box = Label::goal, .asLimit = true}};

}  // namespace
}  // namespace velko::zadiz
