/*
 * Declares the RazavadaVudav tutorial's ground with a share of 0 showing, since the game's own
 * picture covers it, and notes where two demo pieces meet the controls.
 */
#include "activity/TutorialGround.h"

namespace velko::razavadavudav {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "RazavadaVudav",
     .tint = 0x008000,
     .shows = 0,
     .covers = "draws the ground once: the \"isotile_earth\" picture repeated ... into one 1280 × "
               "scaledHeight picture beneath everything",
     .demoAtTheArrow = "the house at the track's end, where the level lays it",
     .demoUnderTheBand = "the school on its tile, its roof at y 67 as in play"}};

}  // namespace
}  // namespace velko::razavadavudav
