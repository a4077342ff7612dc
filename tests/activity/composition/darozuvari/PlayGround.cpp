/*
 * Declares DaroZuvAri's play ground: its paper, tiled and tinted 0x9E9313.
 */
#include "activity/PlayGround.h"

namespace velko::darozuvari {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "DaroZuvAri", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x9E9313}}};

}  // namespace
}  // namespace velko::darozuvari
