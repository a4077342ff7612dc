/*
 * Declares that ArtyAgent's play ground is the "bg_tile" texture, laid as tiles.
 */
#include "activity/PlayGround.h"

namespace velko::artyagent {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ArtyAgent", .ground = {.texture = "bg_tile", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::artyagent
