/*
 * Declares FillIt's tutorial ground in the tint of its play ground, with notes on what covers it
 * and its demo.
 */
#include "activity/TutorialGround.h"

namespace velko::fillit {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FillIt",
     .tint = 0x730B11,
     .shows = 0,
     .covers = "The play view covers it with its own ground picture",
     .demoAtTheArrow = "the play's farm path, running down the right edge through the grass"}};

}  // namespace
}  // namespace velko::fillit
