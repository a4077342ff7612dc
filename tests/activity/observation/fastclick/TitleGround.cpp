/*
 * Declares FastClick's TitleGroundRow, built by titlePaper from "paper" and 0x003863.
 */
#include "activity/TitleGround.h"

namespace velko::fastclick {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "FastClick", .ground = titlePaper("paper", 0x003863)}}};

}  // namespace
}  // namespace velko::fastclick
