/*
 * Declares ZiradUvEzuzado's play ground: the bg texture under a black veil, with a strength for
 * each corner.
 */
#include "activity/PlayGround.h"

namespace velko::ziraduvezuzado {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ZiradUvEzuzado",
     .ground = {.texture = "bg", .veil = Corners{{BLACK, 0.5}, {BLACK, 0.3}, {BLACK, 0.3}, {BLACK, 0.7}}}}};

}  // namespace
}  // namespace velko::ziraduvezuzado
