/*
 * Declares the ground of the InsectFriends title, built by titlePaper from "paper" and 0x006837.
 */
#include "activity/TitleGround.h"

namespace velko::insectfriends {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "InsectFriends", .ground = titlePaper("paper", 0x006837)}}};

}  // namespace
}  // namespace velko::insectfriends
