/*
 * Declares for RailroadTycoon that a new level is shown at once.
 */
#include "activity/LevelShown.h"

namespace velko::railroadtycoon {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "RailroadTycoon", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::railroadtycoon
