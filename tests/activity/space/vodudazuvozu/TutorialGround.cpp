/*
 * Declares VoduDazUvozu's tutorial ground: its tint, how much of it shows, and in words what
 * covers it.
 */
#include "activity/TutorialGround.h"

namespace velko::vodudazuvozu {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "VoduDazUvozu",
     .tint = 0x9E9313,
     .shows = 0.35,
     .covers = "The drawn board ...: `PlayGround` lays out the hexagonal cells",
     .demoAtTheArrow = "the board's cells, the board scaled to the full width"}};

}  // namespace
}  // namespace velko::vodudazuvozu
