#include "activity/TutorialGround.h"

namespace velko::zudavozi {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Zudavozi",
     .tint = 0x800000,
     .shows = 0.45,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::zudavozi
