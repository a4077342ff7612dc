/*
 * Declares that EyeSpy is played on the paper texture, laid in tiles.
 */
#include "activity/PlayGround.h"

namespace velko::eyespy {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "EyeSpy", .ground = {.texture = "paper", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::eyespy
