/*
 * Declares the ground of SpeedyBoats' tutorial: its tint, and in words what covers it and what
 * shows under the band.
 */
#include "activity/TutorialGround.h"

namespace velko::speedyboats {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "SpeedyBoats",
     .tint = 0x6369C7,
     .shows = 0,
     .covers = "the water (a rectangle of WATER_COLOR over the whole design space), two river strips",
     .demoUnderTheBand = "the lower bank's trees, under the band at the foot as in play"}};

}  // namespace
}  // namespace velko::speedyboats
