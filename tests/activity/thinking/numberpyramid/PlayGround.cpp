/*
 * Declares NumberPyramid's play ground: the desert_bg texture, fitted at the bottom, at scale 2.
 */
#include "activity/PlayGround.h"

namespace velko::numberpyramid {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "NumberPyramid", .ground = {.texture = "desert_bg", .fit = Fit::bottom, .scale = 2}}};

}  // namespace
}  // namespace velko::numberpyramid
