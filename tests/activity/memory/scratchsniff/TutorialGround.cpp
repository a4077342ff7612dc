#include "activity/TutorialGround.h"

namespace velko::scratchsniff {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ScratchSniff",
     .tint = 0x00572C,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::scratchsniff
