#include "activity/TutorialGround.h"

namespace velko::devururez {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "DevurUrez",
     .tint = 0x4A148C,
     .shows = 0.3,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::devururez
