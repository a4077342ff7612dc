#include "activity/TutorialGround.h"

namespace velko::findme {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FindMe",
     .tint = 0x39B54A,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::findme
