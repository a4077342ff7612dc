/*
 * Registers the ZizAvida2 row for showing levels, set to never.
 */
#include "activity/LevelShown.h"

namespace velko::zizavida2 {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ZizAvida2", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::zizavida2
