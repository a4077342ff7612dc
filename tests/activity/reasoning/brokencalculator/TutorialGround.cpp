/*
 * Declares the tint of BrokenCalculator's tutorial ground, with a note on how its paper differs
 * from the title's.
 */
#include "activity/TutorialGround.h"

namespace velko::brokencalculator {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "BrokenCalculator",
     .tint = 0x005880,
     .paperApart = "Title: background \"stars\" tinted `BG_COLOR`; Tutorial: background \"paper\" tinted "
                   "`BG_COLOR`"}};

}  // namespace
}  // namespace velko::brokencalculator
