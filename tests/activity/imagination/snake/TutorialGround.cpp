#include "activity/TutorialGround.h"

namespace velko::snake {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Snake",
     .texture = "GRNPEAS",
     .shows = 0.35,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::snake
