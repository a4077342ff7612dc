#include "activity/TutorialGround.h"

namespace velko::highwaypatrol {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "HighwayPatrol",
     .tint = 0xBC601B,
     .departs = {{Aspect::shows, "a desert of ours round the shrunk demo hides the paper"}}}};

}  // namespace
}  // namespace velko::highwaypatrol
