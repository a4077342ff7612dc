#include "activity/TutorialGround.h"

namespace velko::impossibleline {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ImpossibleLine",
     .tint = 0x00654C,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::impossibleline
