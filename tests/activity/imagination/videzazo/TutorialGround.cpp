/*
 * Declares Videzazo's tutorial ground as one constant row: its tint, the two tinted pictures set
 * apart in words, and a share of 0.70 shown.
 */
#include "activity/TutorialGround.h"

namespace velko::videzazo {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Videzazo",
     .tint = 0x004080,
     .paperApart = "Title: background picture \"bg045\" tinted `BG_COLOR`; Instruction: background "
                   "\"paper\" tinted `BG_COLOR`",
     .shows = 0.70}};

}  // namespace
}  // namespace velko::videzazo
