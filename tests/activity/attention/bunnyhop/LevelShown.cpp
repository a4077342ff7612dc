/*
 * Declares BunnyHop's row on showing a new level, set to never.
 */
#include "activity/LevelShown.h"

namespace velko::bunnyhop {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "BunnyHop", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::bunnyhop
