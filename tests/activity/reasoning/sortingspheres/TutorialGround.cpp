#include "activity/TutorialGround.h"

namespace velko::sortingspheres {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "SortingSpheres",
     .tint = 0x730B11,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::sortingspheres
