/*
 * Declares RadirEva's play ground: the ripple texture, tiled and tinted.
 */
#include "activity/PlayGround.h"

namespace velko::radireva {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "RadirEva", .ground = {.texture = "ripple", .fit = Fit::tiled, .tint = 0x26354D}}};

}  // namespace
}  // namespace velko::radireva
