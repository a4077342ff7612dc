/*
 * Declares 0x006837 as the tint of InsectFriends' tutorial ground, the value its title takes too.
 */
#include "activity/TutorialGround.h"

namespace velko::insectfriends {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "InsectFriends", .tint = 0x006837}};

}  // namespace
}  // namespace velko::insectfriends
