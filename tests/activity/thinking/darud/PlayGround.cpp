/*
 * Declares Darud's play ground: the picture "bg" under a black vertical veil, 0.8 to 0.5 opaque.
 */
#include "activity/PlayGround.h"

namespace velko::darud {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "Darud",
     .ground = {.texture = "bg", .fit = Fit::bottom, .veil = Corners::vertical({BLACK, 0.8}, {BLACK, 0.5})}}};

}  // namespace
}  // namespace velko::darud
