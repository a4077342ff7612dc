/*
 * Declares the ground RizidIzador is played on: paper, tiled and tinted 0x003643.
 */
#include "activity/PlayGround.h"

namespace velko::rizidizador {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "RizidIzador", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x003643}}};

}  // namespace
}  // namespace velko::rizidizador
