#include "activity/TutorialGround.h"

namespace velko::eyespy {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "EyeSpy", .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::eyespy
