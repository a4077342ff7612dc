/*
 * Declares FindMe's TitleGroundRow, built by titlePaper from "paper" and 0x39B54A.
 */
#include "activity/TitleGround.h"

namespace velko::findme {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "FindMe", .ground = titlePaper("paper", 0x39B54A)}}};

}  // namespace
}  // namespace velko::findme
