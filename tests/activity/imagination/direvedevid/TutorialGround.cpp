#include "activity/TutorialGround.h"

namespace velko::direvedevid {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "DirevEdevid",
     .tint = 0x534224,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::direvedevid
