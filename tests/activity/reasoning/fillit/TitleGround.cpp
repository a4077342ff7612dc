/*
 * Declares FillIt's title ground, the same paper and tint as in play.
 */
#include "activity/TitleGround.h"

namespace velko::fillit {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "FillIt", .ground = titlePaper("paper", 0x730B11)}}};

}  // namespace
}  // namespace velko::fillit
