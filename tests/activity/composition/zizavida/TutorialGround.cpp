/*
 * Registers ZizAvida's tutorial ground: its tint, the share that shows, and in words what the demo
 * has at the arrow and under the band.
 */
#include "activity/TutorialGround.h"

namespace velko::zizavida {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ZizAvida",
     .tint = 0x007DB5,
     .shows = 0.73,
     .demoAtTheArrow = "the box's wooden side, down the right edge",
     .demoUnderTheBand = "the box's side walls and the letter balls dropping in at its top"}};

}  // namespace
}  // namespace velko::zizavida
