/*
 * Declares MemoryArtist's play ground: the paper texture, tiled and tinted 0x5393BC.
 */
#include "activity/PlayGround.h"

namespace velko::memoryartist {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "MemoryArtist", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x5393BC}}};

}  // namespace
}  // namespace velko::memoryartist
