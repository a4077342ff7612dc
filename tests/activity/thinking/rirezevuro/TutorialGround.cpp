#include "activity/TutorialGround.h"

namespace velko::rirezevuro {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "RireZevuro",
     .tint = 0x003643,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::rirezevuro
