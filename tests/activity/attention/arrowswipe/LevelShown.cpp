/*
 * Declares ArrowSwipe's row on showing a new level, set to never.
 */
#include "activity/LevelShown.h"

namespace velko::arrowswipe {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ArrowSwipe", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::arrowswipe
