/*
 * Declares LastEgg's title ground: paper in 0x6369C7, its tutorial's tint too.
 */
#include "activity/TitleGround.h"

namespace velko::lastegg {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "LastEgg", .ground = titlePaper("paper", 0x6369C7)}}};

}  // namespace
}  // namespace velko::lastegg
