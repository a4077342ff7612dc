/*
 * Declares BunnyHop's tutorial row, in the title's tint and without a paperApart, so TutorialPaper
 * expects the title's texture.
 */
#include "activity/TutorialGround.h"

namespace velko::bunnyhop {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "BunnyHop",
     .tint = 0x95D0F2,
     .shows = 0.53,
     .behindTheArrow = "the far hills and the lake's bank, across the screen",
     .demoUnderTheBand = "leaves falling in from above the screen, as in play"}};

}  // namespace
}  // namespace velko::bunnyhop
