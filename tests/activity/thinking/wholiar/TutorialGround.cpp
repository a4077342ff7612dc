#include "activity/TutorialGround.h"

namespace velko::wholiar {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "WhoLiar",
     .tint = 0x0D47A1,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::wholiar
