/*
 * Declares that VuzeVadovaz shows a new level 1 s after the level is out.
 */
#include "activity/LevelShown.h"

namespace velko::vuzevadovaz {
namespace {

const Declared<LevelShownRow> levelShown{
    {.game = "VuzeVadovaz", .when = NewLevel::afterLevelOut, .after = 1s}};

}  // namespace
}  // namespace velko::vuzevadovaz
