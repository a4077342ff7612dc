/*
 * Declares MyShadow's title ground as paper in 0xB47916, its tutorial's tint too.
 */
#include "activity/TitleGround.h"

namespace velko::myshadow {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "MyShadow", .ground = titlePaper("paper", 0xB47916)}}};

}  // namespace
}  // namespace velko::myshadow
