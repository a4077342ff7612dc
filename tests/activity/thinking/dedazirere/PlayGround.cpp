/*
 * Declares DedaziRere's play ground: road_tile, fitted as tiles and tinted 0x767812.
 */
#include "activity/PlayGround.h"

namespace velko::dedazirere {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "DedaziRere", .ground = {.texture = "road_tile", .fit = Fit::tiled, .tint = 0x767812}}};

}  // namespace
}  // namespace velko::dedazirere
