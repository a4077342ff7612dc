/*
 * Declares FourDiscs' play ground: the Grass3 texture, stretched and tinted 0x29702A.
 */
#include "activity/PlayGround.h"

namespace velko::fourdiscs {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "FourDiscs", .ground = {.texture = "Grass3", .fit = Fit::stretched, .tint = 0x29702A}}};

}  // namespace
}  // namespace velko::fourdiscs
