#include "activity/TutorialGround.h"

namespace velko::oneliner {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "OneLiner",
     .tint = 0x004080,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::oneliner
