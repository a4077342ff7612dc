/*
 * Declares that RazavadaVudav shows a new level along with the level-out.
 */
#include "activity/LevelShown.h"

namespace velko::razavadavudav {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "RazavadaVudav", .when = NewLevel::withLevelOut}};

}  // namespace
}  // namespace velko::razavadavudav
