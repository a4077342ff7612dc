#include "activity/TutorialGround.h"

namespace velko::doviduruvavizi {
namespace {

// The demo's panel and road cover most of the screen and leave the paper about 0.31 of it at 720 and 0.46 at
// 960; the verge's bushes and trees take a little of that.
const Declared<TutorialGroundRow> tutorialGround{
    {.game = "DoviduRuvavizi",
     .tint = 0x928921,
     .shows = 0.23,
     .demoAtTheArrow = "the rock border of the car park's grid",
     .demoUnderTheBand = "the lot's top row of parking places, from y 64 as in play"}};

}  // namespace
}  // namespace velko::doviduruvavizi
