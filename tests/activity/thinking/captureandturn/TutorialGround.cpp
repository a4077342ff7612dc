/*
 * Declares the tutorial's ground for the game, tinted the same 0x00562E as its title paper.
 */
#include "activity/TutorialGround.h"

namespace velko::captureandturn {
namespace {

// The frame measures 32 more than the board both ways: 1056 - 1024 and 544 - 512.
const Declared<TutorialGroundRow> tutorialGround{
    {.game = "CaptureAndTurn",
     .tint = 0x00562E,
     .shows = 0.31,
     .covers = "Board view (PlayGround): the frame ... stretched to 1056 × 544 ... the 1024 × 512 board, "
               "which is the texture \"tile_board\" tiled"}};

}  // namespace
}  // namespace velko::captureandturn
