/*
 * Records bg045, tiled, as Videzazo's play ground; the veil, left out, keeps its default.
 */
#include "activity/PlayGround.h"

namespace velko::videzazo {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "Videzazo", .ground = {.texture = "bg045", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::videzazo
