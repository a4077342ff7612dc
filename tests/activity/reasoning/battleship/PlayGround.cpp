/*
 * Declares Battleship's play ground: the "bg" texture under a black veil, from 0.75 to 0.5
 * vertically.
 */
#include "activity/PlayGround.h"

namespace velko::battleship {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "Battleship",
     .ground = {.texture = "bg", .veil = Corners::vertical({BLACK, 0.75}, {BLACK, 0.5})}}};

}  // namespace
}  // namespace velko::battleship
