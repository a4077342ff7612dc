#include "activity/TutorialGround.h"

namespace velko::donutslamdunk {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "DonutSlamDunk",
     .tint = 0xAC0940,
     .departs = {{Aspect::shows, "the play's picture of ours behind the demo hides the paper"}}}};

}  // namespace
}  // namespace velko::donutslamdunk
