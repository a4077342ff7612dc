#include "activity/TutorialGround.h"

namespace velko::eightsquare {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "EightSquare",
     .tint = 0x90CAF9,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::eightsquare
