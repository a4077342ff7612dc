#include "activity/TutorialGround.h"

namespace velko::brainpatterns {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "BrainPatterns",
     .tint = 0x00654C,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::brainpatterns
