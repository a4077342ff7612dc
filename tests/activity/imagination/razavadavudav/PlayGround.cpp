/*
 * Declares RazavadaVudav's ground in play: the paper texture, tiled and tinted 0x008000.
 */
#include "activity/PlayGround.h"

namespace velko::razavadavudav {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "RazavadaVudav", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x008000}}};

}  // namespace
}  // namespace velko::razavadavudav
