/*
 * Declares WareHouse's title ground, made by titlePaper from "paper" and 0x002957.
 */
#include "activity/TitleGround.h"

namespace velko::warehouse {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "WareHouse", .ground = titlePaper("paper", 0x002957)}}};

}  // namespace
}  // namespace velko::warehouse
