#include "activity/TutorialGround.h"

namespace velko::rocketlauncher {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "RocketLauncher",
     .tint = 0x006AB4,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::rocketlauncher
