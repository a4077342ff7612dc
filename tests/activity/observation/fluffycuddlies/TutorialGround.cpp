#include "activity/TutorialGround.h"

namespace velko::fluffycuddlies {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FluffyCuddlies",
     .tint = 0x928921,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::fluffycuddlies
