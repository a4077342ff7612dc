/*
 * Declares that SpeedyBoats shows a new level at once.
 */
#include "activity/LevelShown.h"

namespace velko::speedyboats {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "SpeedyBoats", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::speedyboats
