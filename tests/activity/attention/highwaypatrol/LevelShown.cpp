/*
 * A static row stating that HighwayPatrol never shows a new level.
 */
#include "activity/LevelShown.h"

namespace velko::highwaypatrol {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "HighwayPatrol", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::highwaypatrol
