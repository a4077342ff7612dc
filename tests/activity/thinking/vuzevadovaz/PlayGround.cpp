/*
 * Declares VuzeVadovaz's play ground: the paper texture, tiled and tinted 0x00562E.
 */
#include "activity/PlayGround.h"

namespace velko::vuzevadovaz {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "VuzeVadovaz", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x00562E}}};

}  // namespace
}  // namespace velko::vuzevadovaz
