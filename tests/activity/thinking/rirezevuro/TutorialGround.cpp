/*
 * Tints RireZevuro's tutorial ground; at height 720 the 540-high demo board starts at (720 - 540)
 * / 2 = 90.
 */
#include "activity/TutorialGround.h"

namespace velko::rirezevuro {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "RireZevuro", .tint = 0x003643, .demoUnderTheBand = "the demo board's top row, at y 90"}};

}  // namespace
}  // namespace velko::rirezevuro
