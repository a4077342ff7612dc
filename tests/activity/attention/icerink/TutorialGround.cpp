#include "activity/TutorialGround.h"

namespace velko::icerink {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "IceRink",
     .tint = 0x008080,
     .departs = {{Aspect::shows, "a scene of ours laid over the paper hides it"}}}};

}  // namespace
}  // namespace velko::icerink
