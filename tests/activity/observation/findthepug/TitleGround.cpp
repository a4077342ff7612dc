/*
 * Declares FindThePug's title ground, made by titlePaper from "paper" and 0xE8D9B5.
 */
#include "activity/TitleGround.h"

namespace velko::findthepug {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "FindThePug", .ground = titlePaper("paper", 0xE8D9B5)}}};

}  // namespace
}  // namespace velko::findthepug
