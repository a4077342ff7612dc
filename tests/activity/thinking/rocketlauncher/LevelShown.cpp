/*
 * RocketLauncher's new level shows with its start panel, one second on.
 */
#include "activity/LevelShown.h"

namespace velko::rocketlauncher {
namespace {

const Declared<LevelShownRow> levelShown{
    {.game = "RocketLauncher", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::rocketlauncher
