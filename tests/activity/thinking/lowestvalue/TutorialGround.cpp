#include "activity/TutorialGround.h"

namespace velko::lowestvalue {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "LowestValue",
     .tint = 0x692586,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::lowestvalue
