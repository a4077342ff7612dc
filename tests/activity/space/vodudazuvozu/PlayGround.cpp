/*
 * Grounds the play on `paper`, tiled, with a tint of the play's own.
 */
#include "activity/PlayGround.h"

namespace velko::vodudazuvozu {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "VoduDazUvozu", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x9E9313}}};

}  // namespace
}  // namespace velko::vodudazuvozu
