#include "activity/TutorialGround.h"

namespace velko::bunnyhop2 {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "BunnyHop2",
     .tint = 0x95D0F2,
     .demoAtTheArrow = "the banks of cloud along the sky's horizon",
     .demoUnderTheBand = "the top row of islands, laid as in play"}};

}  // namespace
}  // namespace velko::bunnyhop2
