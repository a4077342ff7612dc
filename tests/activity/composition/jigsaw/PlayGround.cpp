/*
 * States that Jigsaw is played on wood tiled over the ground and tinted 0x552211.
 */
#include "activity/PlayGround.h"

namespace velko::jigsaw {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "Jigsaw", .ground = {.texture = "wood6", .fit = Fit::tiled, .tint = 0x552211}}};

}  // namespace
}  // namespace velko::jigsaw
