/*
 * Declares the ground of InsectCatcher's tutorial: its tint, how much shows and what lies under
 * the band.
 */
#include "activity/TutorialGround.h"

namespace velko::insectcatcher {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "InsectCatcher",
     .tint = 0x008080,
     .shows = 0.71,
     .demoUnderTheBand = "an insect at its start cell in the top row, as in play"}};

}  // namespace
}  // namespace velko::insectcatcher
