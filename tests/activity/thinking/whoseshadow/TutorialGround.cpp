#include "activity/TutorialGround.h"

namespace velko::whoseshadow {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "WhoseShadow",
     .tint = 0x767812,
     .departs = {{Aspect::shows, "the shop's walls of ours round the demo hide the paper"}}}};

}  // namespace
}  // namespace velko::whoseshadow
