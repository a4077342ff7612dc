#include "activity/TutorialGround.h"

namespace velko::fastclick {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FastClick",
     .tint = 0x003863,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::fastclick
