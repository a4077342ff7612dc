/*
 * Declares that ColorMatch shows a new level with its start, two seconds on.
 */
#include "activity/LevelShown.h"

namespace velko::colormatch {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ColorMatch", .when = NewLevel::withStart, .after = 2s}};

}  // namespace
}  // namespace velko::colormatch
