/*
 * Declares the new level's showing as later, after half a second.
 */
#include "activity/LevelShown.h"

namespace velko::verurire {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Verurire", .when = NewLevel::later, .after = 0.5s}};

}  // namespace
}  // namespace velko::verurire
