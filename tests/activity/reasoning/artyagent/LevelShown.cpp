/*
 * Declares that ArtyAgent shows its new level with the start, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::artyagent {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ArtyAgent", .when = NewLevel::withStart, .after = 1s}};

}  // namespace
}  // namespace velko::artyagent
