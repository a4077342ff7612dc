/*
 * Declares the DotsBoxes title ground: "paper" tinted 0x767812.
 */
#include "activity/TitleGround.h"

namespace velko::dotsboxes {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "DotsBoxes", .ground = titlePaper("paper", 0x767812)}}};

}  // namespace
}  // namespace velko::dotsboxes
