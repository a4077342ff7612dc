/*
 * Declares CaptureAndTurn's ground: the paper texture, tiled and tinted a dark green.
 */
#include "activity/PlayGround.h"

namespace velko::captureandturn {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "CaptureAndTurn", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x00562E}}};

}  // namespace
}  // namespace velko::captureandturn
