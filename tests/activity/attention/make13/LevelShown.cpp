/*
 * Declares that Make13 never shows a new level, so without delay.
 */
#include "activity/LevelShown.h"

namespace velko::make13 {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Make13", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::make13
