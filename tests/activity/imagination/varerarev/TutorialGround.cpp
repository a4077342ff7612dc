/*
 * Records the ground of VareRarev's tutorial; its tint equals the title's colour, so paperApart
 * tells the two apart by their pictures, tile_grass and paper.
 */
#include "activity/TutorialGround.h"

namespace velko::varerarev {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "VareRarev",
     .tint = 0x336633,
     .paperApart = "Title: background \"tile_grass\" tinted `BG_COLOR`; Instruction: background \"paper\" "
                   "tinted `BG_COLOR`",
     .shows = 0.05,
     .demoAtTheArrow = "the board, fitted to the screen's height and filling its width"}};

}  // namespace
}  // namespace velko::varerarev
