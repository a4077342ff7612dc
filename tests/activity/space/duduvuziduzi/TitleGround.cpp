/*
 * Declares DuDuvuziDuzi's title ground, made by titlePaper from "paper" and 0x008000.
 */
#include "activity/TitleGround.h"

namespace velko::duduvuziduzi {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "DuDuvuziDuzi", .ground = titlePaper("paper", 0x008000)}}};

}  // namespace
}  // namespace velko::duduvuziduzi
