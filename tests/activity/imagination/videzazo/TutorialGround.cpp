#include "activity/TutorialGround.h"

namespace velko::videzazo {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Videzazo",
     .tint = 0x004080,
     .shows = 0.4,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::videzazo
