/*
 * Declares RadirEva's title ground, a title paper in its play ground's tint.
 */
#include "activity/TitleGround.h"

namespace velko::radireva {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "RadirEva", .ground = titlePaper("paper", 0x26354D)}}};

}  // namespace
}  // namespace velko::radireva
