/*
 * Fits RocketLauncher's background to the bottom, where the front rockets stand, with no veil.
 */
#include "activity/PlayGround.h"

namespace velko::rocketlauncher {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "RocketLauncher", .ground = {.texture = "bg", .fit = Fit::bottom, .veil = std::nullopt}}};

}  // namespace
}  // namespace velko::rocketlauncher
