/*
 * Declares ParkingLot's play ground row: tiled grass in the tint its title paper shares.
 */
#include "activity/PlayGround.h"

namespace velko::parkinglot {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ParkingLot", .ground = {.texture = "tile_grass", .fit = Fit::tiled, .tint = 0x669A41}}};

}  // namespace
}  // namespace velko::parkinglot
