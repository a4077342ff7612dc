/*
 * Declares the ground DazuvAreRoze is played on: the bird_pattern texture, tiled.
 */
#include "activity/PlayGround.h"

namespace velko::dazuvareroze {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "DazuvAreRoze", .ground = {.texture = "bird_pattern", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::dazuvareroze
