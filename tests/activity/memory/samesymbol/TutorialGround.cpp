#include "activity/TutorialGround.h"

namespace velko::samesymbol {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "SameSymbol", .texture = "wood6", .tint = 0x78506D, .shows = 0.76}};

}  // namespace
}  // namespace velko::samesymbol
