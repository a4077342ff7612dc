/*
 * Declares the play's ground in ButtonsScissors: the seat texture, tiled.
 */
#include "activity/PlayGround.h"

namespace velko::buttonsscissors {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ButtonsScissors", .ground = {.texture = "seat", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::buttonsscissors
