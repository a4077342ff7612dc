/*
 * Declares Snake's ground in play: the GRNPEAS texture, tiled.
 */
#include "activity/PlayGround.h"

namespace velko::snake {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "Snake", .ground = {.texture = "GRNPEAS", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::snake
