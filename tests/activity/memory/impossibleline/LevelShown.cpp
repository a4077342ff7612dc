/*
 * Declares that ImpossibleLine's new level comes with the board, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::impossibleline {
namespace {

const Declared<LevelShownRow> levelShown{
    {.game = "ImpossibleLine", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::impossibleline
