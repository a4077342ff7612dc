#include "activity/TutorialGround.h"

namespace velko::differences {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Differences",
     .texture = "wood6",
     .tint = 0x006A30,
     .shows = 0.35,
     .departs = {{Aspect::texture,
                  "the tutorial lies on the title's paper, with the wood laid over it as a picture of its "
                  "own, untinted"},
                 {Aspect::shows, "the wood, untinted, laid over the paper as a picture of ours, hides it"}}}};

}  // namespace
}  // namespace velko::differences
