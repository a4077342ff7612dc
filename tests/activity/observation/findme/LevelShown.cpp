/*
 * Declares FindMe's LevelShownRow, with NewLevel::withTick as its `when`.
 */
#include "activity/LevelShown.h"

namespace velko::findme {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "FindMe", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::findme
