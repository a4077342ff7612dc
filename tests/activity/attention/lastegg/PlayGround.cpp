/*
 * Declares the bg texture, fitted to the bottom, as LastEgg's play ground.
 */
#include "activity/PlayGround.h"

namespace velko::lastegg {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "LastEgg", .ground = {.texture = "bg", .fit = Fit::bottom}}};

}  // namespace
}  // namespace velko::lastegg
