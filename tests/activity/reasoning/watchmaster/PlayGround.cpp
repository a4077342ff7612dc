/*
 * Declares WatchMaster's play ground: the store_bg texture at scale 2.
 */
#include "activity/PlayGround.h"

namespace velko::watchmaster {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "WatchMaster", .ground = {.texture = "store_bg", .scale = 2}}};

}  // namespace
}  // namespace velko::watchmaster
