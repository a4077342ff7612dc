/*
 * Declares GardenerDilemma's play ground: stretched paper in the tint its title also uses.
 */
#include "activity/PlayGround.h"

namespace velko::gardenerdilemma {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "GardenerDilemma", .ground = {.texture = "paper", .fit = Fit::stretched, .tint = 0x18785C}}};

}  // namespace
}  // namespace velko::gardenerdilemma
