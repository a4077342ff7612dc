/*
 * Declares that a new level of InsectCatcher is shown at once.
 */
#include "activity/LevelShown.h"

namespace velko::insectcatcher {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "InsectCatcher", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::insectcatcher
