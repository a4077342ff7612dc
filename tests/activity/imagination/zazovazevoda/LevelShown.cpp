/*
 * Registers Zazovazevoda's row for the level display, with NewLevel::withTick as its moment.
 */
#include "activity/LevelShown.h"

namespace velko::zazovazevoda {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Zazovazevoda", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::zazovazevoda
