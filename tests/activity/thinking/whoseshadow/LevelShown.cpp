/*
 * Registers WhoseShadow's row for the shown level, with NewLevel::withTick as its moment.
 */
#include "activity/LevelShown.h"

namespace velko::whoseshadow {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "WhoseShadow", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::whoseshadow
