/*
 * Declares that DonutSlamDunk shows a new level with its board, with a one-second allowance.
 */
#include "activity/LevelShown.h"

namespace velko::donutslamdunk {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "DonutSlamDunk", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::donutslamdunk
