#include "activity/TutorialGround.h"

namespace velko::zeronumbers {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ZeroNumbers",
     .tint = 0x006AB4,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::zeronumbers
