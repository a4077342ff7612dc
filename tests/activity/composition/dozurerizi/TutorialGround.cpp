#include "activity/TutorialGround.h"

namespace velko::dozurerizi {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "DozuRerizi",
     .tint = 0x60C2E3,
     .shows = 0.4,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::dozurerizi
