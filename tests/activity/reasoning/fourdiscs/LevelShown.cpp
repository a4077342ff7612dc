/*
 * Declares for FourDiscs that a new level shows at once, in the game label.
 */
#include "activity/LevelShown.h"

namespace velko::fourdiscs {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "FourDiscs", .when = NewLevel::atOnce, .box = Label::game}};

}  // namespace
}  // namespace velko::fourdiscs
