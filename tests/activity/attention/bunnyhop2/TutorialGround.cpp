#include "activity/TutorialGround.h"

namespace velko::bunnyhop2 {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "BunnyHop2", .tint = 0x95D0F2, .demoAtTheArrow = "the banks of cloud along the sky's horizon"}};

}  // namespace
}  // namespace velko::bunnyhop2
