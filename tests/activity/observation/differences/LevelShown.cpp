/*
 * Declares that Differences shows a new level one second after its board.
 */
#include "activity/LevelShown.h"

namespace velko::differences {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Differences", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::differences
