/*
 * Declares that BunnyHop2 is never expected to show a new level.
 */
#include "activity/LevelShown.h"

namespace velko::bunnyhop2 {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "BunnyHop2", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::bunnyhop2
