/*
 * Declares ZaviDarid's play ground: one texture under a black veil that thins downwards.
 */
#include "activity/PlayGround.h"

namespace velko::zavidarid {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ZaviDarid",
     .ground = {.texture = "wild-west", .veil = Corners::vertical({BLACK, 0.75}, {BLACK, 0.5})}}};

}  // namespace
}  // namespace velko::zavidarid
