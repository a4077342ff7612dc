/*
 * Registers ZeroNumbers' row for the shown level, with NewLevel::atOnce.
 */
#include "activity/LevelShown.h"

namespace velko::zeronumbers {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ZeroNumbers", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::zeronumbers
