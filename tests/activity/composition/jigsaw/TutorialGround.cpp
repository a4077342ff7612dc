#include "activity/TutorialGround.h"

namespace velko::jigsaw {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Jigsaw",
     .texture = "wood6",
     .tint = 0x552211,
     .shows = 0.3,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::jigsaw
