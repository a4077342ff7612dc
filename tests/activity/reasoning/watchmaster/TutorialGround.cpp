#include "activity/TutorialGround.h"

namespace velko::watchmaster {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "WatchMaster",
     .texture = "wood6",
     .tint = 0xDEDC00,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::watchmaster
