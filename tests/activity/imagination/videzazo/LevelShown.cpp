/*
 * Records NewLevel::withTick for Videzazo in a namespace-scope constant that no function here
 * builds.
 */
#include "activity/LevelShown.h"

namespace velko::videzazo {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Videzazo", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::videzazo
