#include "activity/TutorialGround.h"

namespace velko::numberpyramid {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "NumberPyramid",
     .tint = 0x78506D,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::numberpyramid
