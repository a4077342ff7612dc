#include "activity/TutorialGround.h"

namespace velko::darud {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Darud",
     .tint = 0x90CAF9,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::darud
