/*
 * Declares InsectCatcher's play ground: bg, fitted to the bottom under a thin black veil.
 */
#include "activity/PlayGround.h"

namespace velko::insectcatcher {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "InsectCatcher",
     .ground = {.texture = "bg", .fit = Fit::bottom, .veil = Corners::all({BLACK, 0.1})}}};

}  // namespace
}  // namespace velko::insectcatcher
