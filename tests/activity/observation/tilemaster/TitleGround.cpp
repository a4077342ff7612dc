/*
 * Declares TileMaster's title ground as paper in 0x005C7D, its tutorial's tint too.
 */
#include "activity/TitleGround.h"

namespace velko::tilemaster {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "TileMaster", .ground = titlePaper("paper", 0x005C7D)}}};

}  // namespace
}  // namespace velko::tilemaster
