#include "activity/TutorialGround.h"

namespace velko::arrowswipe {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ArrowSwipe",
     .tint = 0x4DB8FF,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::arrowswipe
