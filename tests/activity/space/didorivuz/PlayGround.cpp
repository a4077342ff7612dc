/*
 * Declares the ground DidoRivuz is played on: the table_cover_3 texture, tiled.
 */
#include "activity/PlayGround.h"

namespace velko::didorivuz {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "DidoRivuz", .ground = {.texture = "table_cover_3", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::didorivuz
