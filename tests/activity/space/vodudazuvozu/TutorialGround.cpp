#include "activity/TutorialGround.h"

namespace velko::vodudazuvozu {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "VoduDazUvozu",
     .tint = 0x9E9313,
     .shows = 0.35,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::vodudazuvozu
