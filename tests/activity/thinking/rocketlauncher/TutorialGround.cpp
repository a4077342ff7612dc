/*
 * Declares the RocketLauncher tutorial's ground row: its tint, its figure for shows, and what lies
 * under the band.
 */
#include "activity/TutorialGround.h"

namespace velko::rocketlauncher {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "RocketLauncher",
     .tint = 0x006AB4,
     .shows = 0.6,
     .demoUnderTheBand = "the planets, their tops at y 64 as in play"}};

}  // namespace
}  // namespace velko::rocketlauncher
