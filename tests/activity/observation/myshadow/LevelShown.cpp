/*
 * Declares that a new level of this game is shown with the tick.
 */
#include "activity/LevelShown.h"

namespace velko::myshadow {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "MyShadow", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::myshadow
