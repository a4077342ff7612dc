/*
 * Declares LastEgg's tutorial ground with its tint, and says in words what the demo has at the
 * arrow and under the band.
 */
#include "activity/TutorialGround.h"

namespace velko::lastegg {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "LastEgg",
     .tint = 0x6369C7,
     .shows = 0.67,
     .demoAtTheArrow = "the lowest nest at the right, with its hen",
     .demoUnderTheBand = "the top coops' hens, hung above their coops as in play"}};

}  // namespace
}  // namespace velko::lastegg
