#include "activity/TutorialGround.h"

namespace velko::collapse {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Collapse",
     .tint = 0x02294C,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::collapse
