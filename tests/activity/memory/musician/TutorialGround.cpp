#include "activity/TutorialGround.h"

namespace velko::musician {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Musician",
     .tint = 0x0057AE,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::musician
