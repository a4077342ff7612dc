/*
 * Declares OneLiner's title ground row as paper in 0x004080, the tutorial's tint too.
 */
#include "activity/TitleGround.h"

namespace velko::oneliner {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "OneLiner", .ground = titlePaper("paper", 0x004080)}}};

}  // namespace
}  // namespace velko::oneliner
