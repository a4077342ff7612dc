#include "activity/TutorialGround.h"

namespace velko::fourdiscs {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FourDiscs",
     .texture = "Grass3",
     .tint = 0x29702A,
     .departs = {{Aspect::shows, "a sunlit garden of ours behind the demo hides the grass"}}}};

}  // namespace
}  // namespace velko::fourdiscs
