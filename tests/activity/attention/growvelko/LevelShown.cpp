/*
 * A static row stating that GrowVelko never shows a new level.
 */
#include "activity/LevelShown.h"

namespace velko::growvelko {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "GrowVelko", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::growvelko
