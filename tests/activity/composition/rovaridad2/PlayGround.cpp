/*
 * States that Rovaridad2 is played on tiled paper, its tint left at the default.
 */
#include "activity/PlayGround.h"

namespace velko::rovaridad2 {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "Rovaridad2", .ground = {.texture = "paper", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::rovaridad2
