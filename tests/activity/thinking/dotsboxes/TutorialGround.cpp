#include "activity/TutorialGround.h"

namespace velko::dotsboxes {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "DotsBoxes",
     .tint = 0x767812,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::dotsboxes
