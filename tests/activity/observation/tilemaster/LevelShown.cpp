/*
 * Declares that TileMaster shows a new level in the withTick way.
 */
#include "activity/LevelShown.h"

namespace velko::tilemaster {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "TileMaster", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::tilemaster
