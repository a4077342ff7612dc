#include "activity/TutorialGround.h"

namespace velko::bunnyhop {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "BunnyHop",
     .tint = 0x95D0F2,
     .departs = {{Aspect::shows, "a scene of ours laid over the paper hides it"}}}};

}  // namespace
}  // namespace velko::bunnyhop
