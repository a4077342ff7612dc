/*
 * Declares when Dot2Dot shows a new level: with the board, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::dot2dot {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Dot2Dot", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::dot2dot
