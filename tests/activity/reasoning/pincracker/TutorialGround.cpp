#include "activity/TutorialGround.h"

namespace velko::pincracker {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "PinCracker",
     .tint = 0x730B11,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::pincracker
