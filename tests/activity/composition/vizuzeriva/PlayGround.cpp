/*
 * Declares VizuzeRiva's play ground: a tiled water texture under the tint its tutorial row
 * repeats.
 */
#include "activity/PlayGround.h"

namespace velko::vizuzeriva {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "VizuzeRiva", .ground = {.texture = "tex_water", .fit = Fit::tiled, .tint = 0x1A6887}}};

}  // namespace
}  // namespace velko::vizuzeriva
