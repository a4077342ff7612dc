/*
 * Declares InsectFriends' tiled grass; InsectFriendsTest expects the same texture, fit and tint,
 * so change both together.
 */
#include "activity/PlayGround.h"

namespace velko::insectfriends {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "InsectFriends", .ground = {.texture = "grass-texture", .fit = Fit::tiled, .tint = 0x006837}}};

}  // namespace
}  // namespace velko::insectfriends
