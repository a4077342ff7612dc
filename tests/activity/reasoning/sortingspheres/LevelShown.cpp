/*
 * Declares that a new SortingSpheres level shows with its board, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::sortingspheres {
namespace {

const Declared<LevelShownRow> levelShown{
    {.game = "SortingSpheres", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::sortingspheres
