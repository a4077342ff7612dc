/*
 * Declares RouteDigger's new-level row, tied to the board with a one-second delay.
 */
#include "activity/LevelShown.h"

namespace velko::routedigger {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "RouteDigger", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::routedigger
