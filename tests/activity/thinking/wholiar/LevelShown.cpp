/*
 * Declares that WhoLiar shows a new level with the start, after 2 seconds.
 */
#include "activity/LevelShown.h"

namespace velko::wholiar {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "WhoLiar", .when = NewLevel::withStart, .after = 2s}};

}  // namespace
}  // namespace velko::wholiar
