/*
 * Declares that CandyPool shows a new level with its board, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::candypool {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "CandyPool", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::candypool
