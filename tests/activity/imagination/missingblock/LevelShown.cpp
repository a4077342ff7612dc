/*
 * Declares that MissingBlock shows a new level with its board, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::missingblock {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "MissingBlock", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::missingblock
