/*
 * Declares the ground of IceRink's title: the paper, coloured 0x008080.
 */
#include "activity/TitleGround.h"

namespace velko::icerink {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "IceRink", .ground = titlePaper("paper", 0x008080)}}};

}  // namespace
}  // namespace velko::icerink
