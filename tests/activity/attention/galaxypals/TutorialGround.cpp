#include "activity/TutorialGround.h"

namespace velko::galaxypals {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "GalaxyPals",
     .tint = 0x031E31,
     .departs = {{Aspect::shows, "the play's stars of ours in the demo's window hide the paper"}}}};

}  // namespace
}  // namespace velko::galaxypals
