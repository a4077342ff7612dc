#include "activity/TutorialGround.h"

namespace velko::colormatch {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ColorMatch",
     .tint = 0x692586,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::colormatch
