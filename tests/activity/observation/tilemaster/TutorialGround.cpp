#include "activity/TutorialGround.h"

namespace velko::tilemaster {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "TileMaster",
     .tint = 0x005C7D,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::tilemaster
