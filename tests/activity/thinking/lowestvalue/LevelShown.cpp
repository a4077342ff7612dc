/*
 * Declares that LowestValue shows a new level withStart, after 2 s.
 */
#include "activity/LevelShown.h"

namespace velko::lowestvalue {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "LowestValue", .when = NewLevel::withStart, .after = 2s}};

}  // namespace
}  // namespace velko::lowestvalue
