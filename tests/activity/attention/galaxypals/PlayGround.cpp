/*
 * A static row giving tiled stars as the ground of GalaxyPals' play.
 */
#include "activity/PlayGround.h"

namespace velko::galaxypals {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "GalaxyPals", .ground = {.texture = "stars", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::galaxypals
