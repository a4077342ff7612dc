/*
 * Pairs "ZuruzUduvazudiv" with a level shown withBoard, after a delay of one second.
 */
#include "activity/LevelShown.h"

namespace velko::zuruzuduvazudiv {
namespace {

const Declared<LevelShownRow> levelShown{
    {.game = "ZuruzUduvazudiv", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::zuruzuduvazudiv
