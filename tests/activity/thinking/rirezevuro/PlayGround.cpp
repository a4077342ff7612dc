/*
 * Fits RireZevuro's play background to the top under a vertical black veil, 0.8 to 0.5.
 */
#include "activity/PlayGround.h"

namespace velko::rirezevuro {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "RireZevuro",
     .ground = {.texture = "bg", .fit = Fit::top, .veil = Corners::vertical({BLACK, 0.8}, {BLACK, 0.5})}}};

}  // namespace
}  // namespace velko::rirezevuro
