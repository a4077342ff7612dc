/*
 * A static row stating that GalaxyPals shows a new level at once.
 */
#include "activity/LevelShown.h"

namespace velko::galaxypals {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "GalaxyPals", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::galaxypals
