/*
 * Declares ArrowSwipe's tutorial row; it gives no paperApart, so TutorialPaper holds its texture
 * to the title's.
 */
#include "activity/TutorialGround.h"

namespace velko::arrowswipe {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ArrowSwipe",
     .tint = 0x4DB8FF,
     .shows = 0.64,
     .demoAtTheArrow = "a squid of the school, swimming in at the right edge",
     .demoUnderTheBand = "the school's top row, centred at y 78 as in play"}};

}  // namespace
}  // namespace velko::arrowswipe
