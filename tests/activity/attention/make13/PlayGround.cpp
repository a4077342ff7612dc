/*
 * Declares the ground Make13 is played on: a tiled, tinted paper texture.
 */
#include "activity/PlayGround.h"

namespace velko::make13 {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "Make13", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x6369C7}}};

}  // namespace
}  // namespace velko::make13
