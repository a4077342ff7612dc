/*
 * Declares that ButtonsScissors shows a new level later, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::buttonsscissors {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ButtonsScissors", .when = NewLevel::later, .after = 1s}};

}  // namespace
}  // namespace velko::buttonsscissors
