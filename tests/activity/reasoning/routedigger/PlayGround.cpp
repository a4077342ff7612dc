/*
 * Declares RouteDigger's play ground: tiled paper, so the texture repeats under its tint.
 */
#include "activity/PlayGround.h"

namespace velko::routedigger {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "RouteDigger", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x730B11}}};

}  // namespace
}  // namespace velko::routedigger
