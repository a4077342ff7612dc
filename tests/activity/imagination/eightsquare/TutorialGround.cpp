#include "activity/TutorialGround.h"

namespace velko::eightsquare {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "EightSquare",
     .tint = 0x90CAF9,
     // The plot and the crate in which the plates wait, as in play, cover half of the screen, and the moles'
     // garden lies along its foot.
     .shows = 0.32,
     .demoAtTheArrow = "the plot's frame, where play lays it"}};

}  // namespace
}  // namespace velko::eightsquare
