/*
 * Declares the "stars" texture, tiled, as TwinkleStar's play ground; TwinkleStarPlay expects the
 * same pair.
 */
#include "activity/PlayGround.h"

namespace velko::twinklestar {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "TwinkleStar", .ground = {.texture = "stars", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::twinklestar
