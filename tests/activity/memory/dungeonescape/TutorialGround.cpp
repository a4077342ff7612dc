#include "activity/TutorialGround.h"

namespace velko::dungeonescape {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "DungeonEscape",
     .tint = 0x00A8C1,
     .shows = 0.45,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::dungeonescape
