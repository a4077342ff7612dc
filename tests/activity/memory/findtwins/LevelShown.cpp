/*
 * Declares that FindTwins shows a new level with its board, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::findtwins {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "FindTwins", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::findtwins
