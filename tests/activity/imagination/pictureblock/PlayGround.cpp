/*
 * Declares PictureBlock's ground in play: the paper texture, tiled and tinted 0x004080.
 */
#include "activity/PlayGround.h"

namespace velko::pictureblock {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "PictureBlock", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x004080}}};

}  // namespace
}  // namespace velko::pictureblock
