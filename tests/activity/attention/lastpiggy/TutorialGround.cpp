/*
 * Gives LastPiggy's tutorial ground its tint and leaves the rest at defaults.
 */
#include "activity/TutorialGround.h"

namespace velko::lastpiggy {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "LastPiggy", .tint = 0x6369C7}};

}  // namespace
}  // namespace velko::lastpiggy
