#include "activity/TutorialGround.h"

namespace velko::vororoduderoz {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "VororoDuderoz",
     .tint = 0x669639,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::vororoduderoz
