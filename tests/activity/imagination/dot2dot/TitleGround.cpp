/*
 * Declares Dot2Dot's title ground from "paper" and the tutorial ground's tint value.
 */
#include "activity/TitleGround.h"

namespace velko::dot2dot {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "Dot2Dot", .ground = titlePaper("paper", 0x0071B9)}}};

}  // namespace
}  // namespace velko::dot2dot
