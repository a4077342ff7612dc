/*
 * Registers a row saying ZizAvida never shows a new level.
 */
#include "activity/LevelShown.h"

namespace velko::zizavida {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ZizAvida", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::zizavida
