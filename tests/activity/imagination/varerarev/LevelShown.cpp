/*
 * Declares that VareRarev shows a new level together with the tick.
 */
#include "activity/LevelShown.h"

namespace velko::varerarev {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "VareRarev", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::varerarev
