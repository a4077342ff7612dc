#include "activity/TutorialGround.h"

namespace velko::suitcase {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Suitcase",
     .texture = "wood6",
     .tint = 0xB47916,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::suitcase
