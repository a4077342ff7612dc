/*
 * Declares how the tutorial's ground appears behind this game's demo: its tint, its strength, and
 * which parts of the board cover it.
 */
#include "activity/TutorialGround.h"

namespace velko::vovivizizi {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "VovivIzizi",
     .tint = 0xBF0000,
     .shows = 0.4,
     .covers = "the board's cells of 128 (mirrors \"with its top-left corner at (col x 128, row x 128)\")",
     .demoUnderTheBand = "the board's ring of lava holes, its top row at y 72"}};

}  // namespace
}  // namespace velko::vovivizizi
