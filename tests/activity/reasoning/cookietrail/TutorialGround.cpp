/*
 * Declares the tutorial ground row for CookieTrail, with notes on what covers the ground and what
 * the demo has under the band.
 */
#include "activity/TutorialGround.h"

namespace velko::cookietrail {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "CookieTrail",
     .tint = 0x730B11,
     .shows = 0.25,
     .covers = "The ground is the texture \"tex_ground\" tiled over 1024 x 768; around it lies the frame "
               "\"tex_frame\"",
     .demoUnderTheBand = "the board's frame and top row, from y 64 as in play"}};

}  // namespace
}  // namespace velko::cookietrail
