#include "activity/TutorialGround.h"

namespace velko::zidozadudavire {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ZidozAduDavire",
     .tint = 0x57B6E7,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::zidozadudavire
