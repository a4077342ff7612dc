#include "activity/TutorialGround.h"

namespace velko::spacetraveler {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "SpaceTraveler",
     .tint = 0x003643,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::spacetraveler
