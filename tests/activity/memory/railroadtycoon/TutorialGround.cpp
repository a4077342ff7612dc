#include "activity/TutorialGround.h"

namespace velko::railroadtycoon {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "RailroadTycoon",
     .tint = 0x00654C,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::railroadtycoon
