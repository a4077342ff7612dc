/*
 * Declares the vertical gradient between two light blues expected as BunnyHop2's play ground.
 */
#include "activity/PlayGround.h"

namespace velko::bunnyhop2 {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "BunnyHop2", .ground = {.gradient = Corners::vertical({0x90CAF9}, {0xE3F2FD})}}};

}  // namespace
}  // namespace velko::bunnyhop2
