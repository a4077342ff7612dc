/*
 * Declares PinCracker's new-level row, tied to the tick, its delay left at the default.
 */
#include "activity/LevelShown.h"

namespace velko::pincracker {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "PinCracker", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::pincracker
