/*
 * Pairs RireZevuro's new level with NewLevel::later and half a second.
 */
#include "activity/LevelShown.h"

namespace velko::rirezevuro {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "RireZevuro", .when = NewLevel::later, .after = 0.5s}};

}  // namespace
}  // namespace velko::rirezevuro
