/*
 * Declares ColorMatch's title ground: paper in 0x692586, the tutorial's tint too.
 */
#include "activity/TitleGround.h"

namespace velko::colormatch {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "ColorMatch", .ground = titlePaper("paper", 0x692586)}}};

}  // namespace
}  // namespace velko::colormatch
