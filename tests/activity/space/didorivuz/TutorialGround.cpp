#include "activity/TutorialGround.h"

namespace velko::didorivuz {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "DidoRivuz",
     .tint = 0x4AA5FF,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::didorivuz
