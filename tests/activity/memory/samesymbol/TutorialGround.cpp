/*
 * Declares the tutorial ground of "SameSymbol" in one row: texture "wood6", its tint, a note on
 * the paper and the share 0.76.
 */
#include "activity/TutorialGround.h"

namespace velko::samesymbol {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "SameSymbol",
     .texture = "wood6",
     .tint = 0x78506D,
     .paperApart = "Title: background \"paper\" tinted `BG_COLOR`; Tutorial: Background \"wood6\" tinted "
                   "`BG_COLOR`",
     .shows = 0.76}};

}  // namespace
}  // namespace velko::samesymbol
