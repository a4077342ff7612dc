/*
 * Pairs the tutorial's tint with a shows of 0, as the board's repeated ground covers the design
 * space.
 */
#include "activity/TutorialGround.h"

namespace velko::dot2dot {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Dot2Dot",
     .tint = 0x0071B9,
     .shows = 0,
     .covers = "the board lays \"ground\", repeated at its own size, over the whole design space"}};

}  // namespace
}  // namespace velko::dot2dot
