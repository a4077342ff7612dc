/*
 * Declares BunnyHop2's tutorial tint and, in words, what its demo draws at the arrow and under the
 * band.
 */
#include "activity/TutorialGround.h"

namespace velko::bunnyhop2 {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "BunnyHop2",
     .tint = 0x95D0F2,
     .demoAtTheArrow = "a cloud drifting across the sky, as in play",
     .demoUnderTheBand = "the top row of islands, laid as in play"}};

}  // namespace
}  // namespace velko::bunnyhop2
