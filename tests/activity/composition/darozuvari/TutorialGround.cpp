#include "activity/TutorialGround.h"

namespace velko::darozuvari {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "DaroZuvAri",
     .tint = 0x9E9313,
     .departs = {{Aspect::shows,
                  "a garden of ours in the demo hides the paper, where its own ground is a clear quad"}}}};

}  // namespace
}  // namespace velko::darozuvari
