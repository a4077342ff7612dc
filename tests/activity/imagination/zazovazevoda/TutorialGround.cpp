#include "activity/TutorialGround.h"

namespace velko::zazovazevoda {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Zazovazevoda",
     .texture = "wood6",
     .tint = 0x817612,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::zazovazevoda
