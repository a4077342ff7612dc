/*
 * Declares `frog_bg` as DozuRerizi's play ground, with its fit set to tiled.
 */
#include "activity/PlayGround.h"

namespace velko::dozurerizi {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "DozuRerizi", .ground = {.texture = "frog_bg", .fit = Fit::tiled}}};

}  // namespace
}  // namespace velko::dozurerizi
