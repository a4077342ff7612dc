/*
 * Registers ZizAvida's play ground: the "texture_bg" texture, tiled and tinted 0x007DB5.
 */
#include "activity/PlayGround.h"

namespace velko::zizavida {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ZizAvida", .ground = {.texture = "texture_bg", .fit = Fit::tiled, .tint = 0x007DB5}}};

}  // namespace
}  // namespace velko::zizavida
