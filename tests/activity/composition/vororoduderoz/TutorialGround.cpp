/*
 * Declares VororoDuderoz's tutorial tint, equal to the colour of its title paper.
 */
#include "activity/TutorialGround.h"

namespace velko::vororoduderoz {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "VororoDuderoz", .tint = 0x669639}};

}  // namespace
}  // namespace velko::vororoduderoz
