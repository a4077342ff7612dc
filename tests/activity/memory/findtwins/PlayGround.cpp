/*
 * Declares the ground FindTwins is played on, a tiled, tinted wood texture.
 */
#include "activity/PlayGround.h"

namespace velko::findtwins {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "FindTwins", .ground = {.texture = "wood6", .fit = Fit::tiled, .tint = 0x032608}}};

}  // namespace
}  // namespace velko::findtwins
