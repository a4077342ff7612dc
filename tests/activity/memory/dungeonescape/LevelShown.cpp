/*
 * Declares when DungeonEscape shows a new level: with its board, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::dungeonescape {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "DungeonEscape", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::dungeonescape
