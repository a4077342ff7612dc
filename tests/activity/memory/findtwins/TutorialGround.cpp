#include "activity/TutorialGround.h"

namespace velko::findtwins {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FindTwins",
     .tint = 0x032608,
     .departs = {{Aspect::shows, "a scene of ours laid over the paper hides it"}}}};

}  // namespace
}  // namespace velko::findtwins
