#include "activity/TutorialGround.h"

namespace velko::buttonsscissors {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ButtonsScissors",
     .tint = 0x005C7D,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::buttonsscissors
