/*
 * Records that VareRarev is played on tiled grass, its veil explicitly set to none.
 */
#include "activity/PlayGround.h"

namespace velko::varerarev {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "VareRarev", .ground = {.texture = "tile_grass", .fit = Fit::tiled, .veil = std::nullopt}}};

}  // namespace
}  // namespace velko::varerarev
