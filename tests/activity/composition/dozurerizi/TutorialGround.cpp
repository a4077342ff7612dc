/*
 * Declares DozuRerizi's tutorial ground, and names the water plant that its demo has under the
 * band.
 */
#include "activity/TutorialGround.h"

namespace velko::dozurerizi {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "DozuRerizi",
     .tint = 0x60C2E3,
     .shows = 0.54,
     .demoUnderTheBand = "a water plant of the left column, standing at y 192 as in play"}};

}  // namespace
}  // namespace velko::dozurerizi
