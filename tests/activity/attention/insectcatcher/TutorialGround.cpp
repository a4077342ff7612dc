#include "activity/TutorialGround.h"

namespace velko::insectcatcher {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "InsectCatcher",
     .tint = 0x008080,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::insectcatcher
