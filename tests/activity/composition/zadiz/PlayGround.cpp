/*
 * Describes Zadiz's play ground as the wood6 texture, tiled and tinted 0x552211.
 */
#include "activity/PlayGround.h"

namespace velko::zadiz {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "Zadiz", .ground = {.texture = "wood6", .fit = Fit::tiled, .tint = 0x552211}}};

}  // namespace
}  // namespace velko::zadiz
