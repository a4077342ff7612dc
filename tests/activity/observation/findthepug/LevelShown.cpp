/*
 * Declares FindThePug's row for showing a new level, at NewLevel::withTick.
 */
#include "activity/LevelShown.h"

namespace velko::findthepug {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "FindThePug", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::findthepug
