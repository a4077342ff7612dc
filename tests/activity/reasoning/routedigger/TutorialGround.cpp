/*
 * Declares RouteDigger's row for the tutorial's ground: none of it counts as showing, because the
 * wall texture covers the screen wherever there is no soil.
 */
#include "activity/TutorialGround.h"

namespace velko::routedigger {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "RouteDigger",
     .tint = 0x730B11,
     .shows = 0,
     .covers = "_bg (the texture \"wall_texture\" tiled over 1280 × H, visible wherever there is no soil)",
     .demoUnderTheBand = "the radish resting on the soil's top, as in play"}};

}  // namespace
}  // namespace velko::routedigger
