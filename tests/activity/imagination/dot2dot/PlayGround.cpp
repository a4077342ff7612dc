/*
 * Declares Dot2Dot's ground in play as the "paper" texture, tiled.
 */
#include "activity/PlayGround.h"

namespace velko::dot2dot {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "Dot2Dot", .ground = {.texture = "paper", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::dot2dot
