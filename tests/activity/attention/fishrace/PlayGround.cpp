/*
 * Declares FishRace's ground of play: the paper texture, tiled and tinted in the title's colour.
 */
#include "activity/PlayGround.h"

namespace velko::fishrace {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "FishRace", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x6369C7}}};

}  // namespace
}  // namespace velko::fishrace
