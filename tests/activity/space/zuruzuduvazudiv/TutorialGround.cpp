/*
 * Describes the shaded sky that covers the tutorial's ground, and the cliff scenery that the demo
 * shows at the arrow and under the message band.
 */
#include "activity/TutorialGround.h"

namespace velko::zuruzuduvazudiv {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ZuruzUduvazudiv",
     .tint = 0x003643,
     .shows = 0,
     .covers = "Sky: a 1280 × scaledHeight rectangle shaded from 0x0071BC at its top corners to 0x8DD7F7",
     .demoAtTheArrow = "the cliff's wall of earth down the right edge, and the far hills",
     .demoUnderTheBand = "the side walls' top cells, running on behind the band"}};

}  // namespace
}  // namespace velko::zuruzuduvazudiv
