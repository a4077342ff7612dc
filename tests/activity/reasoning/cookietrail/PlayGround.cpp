/*
 * Declares the play's ground for CookieTrail: paper, tiled and tinted 0x730B11.
 */
#include "activity/PlayGround.h"

namespace velko::cookietrail {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "CookieTrail", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x730B11}}};

}  // namespace
}  // namespace velko::cookietrail
