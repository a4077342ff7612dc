/*
 * States that Rovaridad is played on tiled metal; the tint keeps its default.
 */
#include "activity/PlayGround.h"

namespace velko::rovaridad {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "Rovaridad", .ground = {.texture = "Metal3", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::rovaridad
