/*
 * Declares when DoviduRuvavizi shows a new level: with the start, after three seconds.
 */
#include "activity/LevelShown.h"

namespace velko::doviduruvavizi {
namespace {

const Declared<LevelShownRow> levelShown{
    {.game = "DoviduRuvavizi", .when = NewLevel::withStart, .after = 3s}};

}  // namespace
}  // namespace velko::doviduruvavizi
