/*
 * Declares that WareHouse shows a new level with its board, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::warehouse {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "WareHouse", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::warehouse
