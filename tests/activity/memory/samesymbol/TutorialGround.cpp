#include "activity/TutorialGround.h"

namespace velko::samesymbol {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "SameSymbol",
     .texture = "wood6",
     .tint = 0x78506D,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::samesymbol
