/*
 * Declares, as a constant at namespace scope, that TwinkleStar shows a new level at once.
 */
#include "activity/LevelShown.h"

namespace velko::twinklestar {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "TwinkleStar", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::twinklestar
