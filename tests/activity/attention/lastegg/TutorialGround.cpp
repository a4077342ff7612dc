#include "activity/TutorialGround.h"

namespace velko::lastegg {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "LastEgg",
     .tint = 0x6369C7,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::lastegg
