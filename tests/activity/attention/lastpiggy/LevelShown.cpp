/*
 * Declares that LastPiggy shows a new level at once, without a delay.
 */
#include "activity/LevelShown.h"

namespace velko::lastpiggy {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "LastPiggy", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::lastpiggy
