/*
 * Declares one row: MissingBlock plays on the texture paper, tiled and tinted 0x004080.
 */
#include "activity/PlayGround.h"

namespace velko::missingblock {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "MissingBlock", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x004080}}};

}  // namespace
}  // namespace velko::missingblock
