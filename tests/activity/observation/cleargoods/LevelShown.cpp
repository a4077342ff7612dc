/*
 * Declares that ClearGoods shows a new level with the tick.
 */
#include "activity/LevelShown.h"

namespace velko::cleargoods {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ClearGoods", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::cleargoods
