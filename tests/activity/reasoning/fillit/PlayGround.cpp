/*
 * Declares FillIt's play ground: the paper texture, tiled, under a dark red tint.
 */
#include "activity/PlayGround.h"

namespace velko::fillit {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "FillIt", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x730B11}}};

}  // namespace
}  // namespace velko::fillit
