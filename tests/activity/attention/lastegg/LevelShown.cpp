/*
 * Declares that LastEgg shows a new level later, after 0.5 s.
 */
#include "activity/LevelShown.h"

namespace velko::lastegg {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "LastEgg", .when = NewLevel::later, .after = 0.5s}};

}  // namespace
}  // namespace velko::lastegg
