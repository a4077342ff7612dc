/*
 * Declares ChefSlash's title paper, in the same colour as its tutorial's tint.
 */
#include "activity/TitleGround.h"

namespace velko::chefslash {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "ChefSlash", .ground = titlePaper("paper", 0x6369C7)}}};

}  // namespace
}  // namespace velko::chefslash
