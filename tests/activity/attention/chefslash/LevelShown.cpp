/*
 * Declares that ChefSlash is expected to show a new level at once.
 */
#include "activity/LevelShown.h"

namespace velko::chefslash {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ChefSlash", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::chefslash
