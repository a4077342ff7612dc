/*
 * Declares the texture that forms the ground of this game's play.
 */
#include "activity/PlayGround.h"

namespace velko::zidozadudavire {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ZidozAduDavire", .ground = {.texture = "ZidozAduDavire_bg"}}};

}  // namespace
}  // namespace velko::zidozadudavire
