/*
 * Declares the VudodoZorivuv tutorial's ground row, which names the stage's curtain both behind
 * the arrow and in the demo there.
 */
#include "activity/TutorialGround.h"

namespace velko::vudodozorivuv {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "VudodoZorivuv",
     .tint = 0x005B97,
     .shows = 0.08,
     .behindTheArrow = "the stage's curtain, from the pelmet to the floor",
     .demoAtTheArrow = "the stage's curtain, from the pelmet to the floor"}};

}  // namespace
}  // namespace velko::vudodozorivuv
