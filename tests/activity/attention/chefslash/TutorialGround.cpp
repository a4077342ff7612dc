#include "activity/TutorialGround.h"

namespace velko::chefslash {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ChefSlash",
     .tint = 0x6369C7,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::chefslash
