/*
 * Declares BonteWinter's tutorial ground: its tint, a shows of 0, and the text of what covers it.
 */
#include "activity/TutorialGround.h"

namespace velko::bontewinter {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "BonteWinter",
     .tint = 0xAF2A30,
     .shows = 0,
     .covers = "its demo is a Game ... at full size, whose _frame is \"a 1280 × scaledHeight rectangle ... "
               "(a night sky)\""}};

}  // namespace
}  // namespace velko::bontewinter
