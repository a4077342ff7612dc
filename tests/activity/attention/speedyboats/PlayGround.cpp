/*
 * Declares the ground SpeedyBoats is played on: a tiled, tinted paper texture.
 */
#include "activity/PlayGround.h"

namespace velko::speedyboats {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "SpeedyBoats", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x6369C7}}};

}  // namespace
}  // namespace velko::speedyboats
