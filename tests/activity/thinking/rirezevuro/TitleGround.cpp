/*
 * Gives RireZevuro's title its paper in 0x003643, the tutorial's tint too.
 */
#include "activity/TitleGround.h"

namespace velko::rirezevuro {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "RireZevuro", .ground = titlePaper("paper", 0x003643)}}};

}  // namespace
}  // namespace velko::rirezevuro
