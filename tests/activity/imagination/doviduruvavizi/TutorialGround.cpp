#include "activity/TutorialGround.h"

namespace velko::doviduruvavizi {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "DoviduRuvavizi",
     .tint = 0x928921,
     .shows = 0.25,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::doviduruvavizi
