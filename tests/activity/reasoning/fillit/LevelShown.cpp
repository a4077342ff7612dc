/*
 * Declares FillIt's level-shown row, with its moment given by NewLevel::withTick.
 */
#include "activity/LevelShown.h"

namespace velko::fillit {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "FillIt", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::fillit
