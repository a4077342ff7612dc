/*
 * Declares the texture tile_volcano, laid as tiles, as VovivIzizi's ground in play.
 */
#include "activity/PlayGround.h"

namespace velko::vovivizizi {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "VovivIzizi", .ground = {.texture = "tile_volcano", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::vovivizizi
