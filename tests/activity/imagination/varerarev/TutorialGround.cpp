#include "activity/TutorialGround.h"

namespace velko::varerarev {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "VareRarev",
     .tint = 0x336633,
     .shows = 0.05,
     .departs = {{Aspect::texture, "the tutorial lies on the play's grass, not on the paper"},
                 {Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::varerarev
