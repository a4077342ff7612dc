#include "activity/TutorialGround.h"

namespace velko::gardenerdilemma {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "GardenerDilemma",
     .tint = 0x18785C,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::gardenerdilemma
