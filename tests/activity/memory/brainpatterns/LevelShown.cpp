/*
 * Declares that BrainPatterns shows a new level at once.
 */
#include "activity/LevelShown.h"

namespace velko::brainpatterns {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "BrainPatterns", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::brainpatterns
