/*
 * Declares BunnyHop's play ground, a texture given without a tint.
 */
#include "activity/PlayGround.h"

namespace velko::bunnyhop {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "BunnyHop", .ground = {.texture = "BunnyHop_bg"}}};

}  // namespace
}  // namespace velko::bunnyhop
