#include "activity/TutorialGround.h"

namespace velko::brokencalculator {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "BrokenCalculator",
     .tint = 0x005880,
     .departs = {{Aspect::shows, "the play's starry sky of ours under the shrunk demo hides the paper"}}}};

}  // namespace
}  // namespace velko::brokencalculator
