#include "activity/TutorialGround.h"

namespace velko::myshadow {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "MyShadow",
     .tint = 0xB47916,
     .departs = {
         {Aspect::shows,
          "the play's picture of ours in the demo hides the paper, where its board holds only the stage"}}}};

}  // namespace
}  // namespace velko::myshadow
