/*
 * Declares one second after NewLevel::afterLevelOut as VororoDuderoz's row for showing a level.
 */
#include "activity/LevelShown.h"

namespace velko::vororoduderoz {
namespace {

const Declared<LevelShownRow> levelShown{
    {.game = "VororoDuderoz", .when = NewLevel::afterLevelOut, .after = 1s}};

}  // namespace
}  // namespace velko::vororoduderoz
