#include "activity/TutorialGround.h"

namespace velko::vudodozorivuv {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "VudodoZorivuv",
     .tint = 0x005B97,
     .shows = 0.05,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::vudodozorivuv
