/*
 * Declares VudodoZorivuv's play ground: the paper texture, tiled and tinted 0x005B97.
 */
#include "activity/PlayGround.h"

namespace velko::vudodozorivuv {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "VudodoZorivuv", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x005B97}}};

}  // namespace
}  // namespace velko::vudodozorivuv
