/*
 * Declares FourDiscs' tutorial ground: the play's texture and tint, 0.16 for shows, and notes on
 * what the demo covers, at the arrow and under the band.
 */
#include "activity/TutorialGround.h"

namespace velko::fourdiscs {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FourDiscs",
     .texture = "Grass3",
     .tint = 0x29702A,
     .shows = 0.16,
     .covers = "`_params` = {cols 9, rows 6, level}; ... the board's scale is 1, or (scaledHeight − 64) / "
               "(board height)",
     .demoAtTheArrow = "the board, across the screen's width on the tall screen",
     .demoUnderTheBand = "the board's top row, from y 64 as in play"}};

}  // namespace
}  // namespace velko::fourdiscs
