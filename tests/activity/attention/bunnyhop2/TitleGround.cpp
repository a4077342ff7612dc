/*
 * Declares BunnyHop2's title paper, in the same colour as its tutorial's tint.
 */
#include "activity/TitleGround.h"

namespace velko::bunnyhop2 {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "BunnyHop2", .ground = titlePaper("paper", 0x95D0F2)}}};

}  // namespace
}  // namespace velko::bunnyhop2
