/*
 * Declares the play ground of Differences, the paper stretched and tinted 0x006A30.
 */
#include "activity/PlayGround.h"

namespace velko::differences {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "Differences", .ground = {.texture = "paper", .fit = Fit::stretched, .tint = 0x006A30}}};

}  // namespace
}  // namespace velko::differences
