/*
 * Registers the ground of Zazovazevoda's play: the wood6 texture, tiled and tinted 0x817612.
 */
#include "activity/PlayGround.h"

namespace velko::zazovazevoda {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "Zazovazevoda", .ground = {.texture = "wood6", .fit = Fit::tiled, .tint = 0x817612}}};

}  // namespace
}  // namespace velko::zazovazevoda
