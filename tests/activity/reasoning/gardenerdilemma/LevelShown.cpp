/*
 * Declares GardenerDilemma's new-level row, tied to the board with a two-second delay.
 */
#include "activity/LevelShown.h"

namespace velko::gardenerdilemma {
namespace {

const Declared<LevelShownRow> levelShown{
    {.game = "GardenerDilemma", .when = NewLevel::withBoard, .after = 2s}};

}  // namespace
}  // namespace velko::gardenerdilemma
