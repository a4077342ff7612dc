/*
 * Declares FishRace's tutorial ground: tinted like the title but showing none of it, since the
 * demo's water and sea floor cover it.
 */
#include "activity/TutorialGround.h"

namespace velko::fishrace {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FishRace",
     .tint = 0x6369C7,
     .shows = 0,
     .covers = "the race's water gradient (WATER_TOP_COLOR 0x0096D6 ...) and the sea floor \"water_tile\" at "
               "y = scaledHeight - its height",
     .demoAtTheArrow = "a lane's rope across the pool"}};

}  // namespace
}  // namespace velko::fishrace
