/*
 * Declares BonteWinter's play ground: the paper texture, tiled, tinted 0xAF2A30.
 */
#include "activity/PlayGround.h"

namespace velko::bontewinter {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "BonteWinter", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0xAF2A30}}};

}  // namespace
}  // namespace velko::bontewinter
