/*
 * Declares DoviduRuvavizi's ground in play as the "GRNPEAS2" texture, tiled.
 */
#include "activity/PlayGround.h"

namespace velko::doviduruvavizi {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "DoviduRuvavizi", .ground = {.texture = "GRNPEAS2", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::doviduruvavizi
