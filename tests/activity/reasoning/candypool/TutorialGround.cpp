/*
 * Declares the tutorial ground row for CandyPool: its tint, a shows value of 0.25 and a note on
 * coverage.
 */
#include "activity/TutorialGround.h"

namespace velko::candypool {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "CandyPool",
     .tint = 0x006400,
     .shows = 0.25,
     .covers = "The demo Game is full size at the screen's origin; its board tinted BOARD_COLOR 0xFAE89D"}};

}  // namespace
}  // namespace velko::candypool
