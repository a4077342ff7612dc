/*
 * Declares that a new DazuvAreRoze level shows with its board, after 1s.
 */
#include "activity/LevelShown.h"

namespace velko::dazuvareroze {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "DazuvAreRoze", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::dazuvareroze
