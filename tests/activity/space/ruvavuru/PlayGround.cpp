/*
 * Declares RuvaVuru's ground in play: tiled paper tinted 0x003643.
 */
#include "activity/PlayGround.h"

namespace velko::ruvavuru {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "RuvaVuru", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x003643}}};

}  // namespace
}  // namespace velko::ruvavuru
