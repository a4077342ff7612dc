/*
 * Declares the tint of MyShadow's tutorial and what its demo has at the arrow.
 */
#include "activity/TutorialGround.h"

namespace velko::myshadow {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "MyShadow", .tint = 0xB47916, .demoAtTheArrow = "the stage's curtain, down the right edge"}};

}  // namespace
}  // namespace velko::myshadow
