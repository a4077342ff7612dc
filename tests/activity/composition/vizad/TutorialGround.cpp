#include "activity/TutorialGround.h"

namespace velko::vizad {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "VizAd",
     .tint = 0x3E4A1D,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::vizad
