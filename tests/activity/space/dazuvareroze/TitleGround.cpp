/*
 * Declares DazuvAreRoze's title ground, made by titlePaper from "paper" and 0x9E9313.
 */
#include "activity/TitleGround.h"

namespace velko::dazuvareroze {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "DazuvAreRoze", .ground = titlePaper("paper", 0x9E9313)}}};

}  // namespace
}  // namespace velko::dazuvareroze
