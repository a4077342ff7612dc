/*
 * Declares FluffyCuddlies' row for showing a new level, two seconds after NewLevel::withStart.
 */
#include "activity/LevelShown.h"

namespace velko::fluffycuddlies {
namespace {

const Declared<LevelShownRow> levelShown{
    {.game = "FluffyCuddlies", .when = NewLevel::withStart, .after = 2s}};

}  // namespace
}  // namespace velko::fluffycuddlies
