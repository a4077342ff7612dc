/*
 * Declares the ground DuDuvuziDuzi is played on: the paper texture, tiled.
 */
#include "activity/PlayGround.h"

namespace velko::duduvuziduzi {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "DuDuvuziDuzi", .ground = {.texture = "paper", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::duduvuziduzi
