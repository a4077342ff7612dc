/*
 * Declares WhoseShadow's ground in play: the paper texture, tiled and tinted.
 */
#include "activity/PlayGround.h"

namespace velko::whoseshadow {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "WhoseShadow", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x767812}}};

}  // namespace
}  // namespace velko::whoseshadow
