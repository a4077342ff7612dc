/*
 * Declares that Collapse shows a new level at once.
 */
#include "activity/LevelShown.h"

namespace velko::collapse {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Collapse", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::collapse
