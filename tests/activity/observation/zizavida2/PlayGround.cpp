/*
 * Registers the ground of ZizAvida2's play: the paper texture, laid in tiles.
 */
#include "activity/PlayGround.h"

namespace velko::zizavida2 {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ZizAvida2", .ground = {.texture = "paper", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::zizavida2
