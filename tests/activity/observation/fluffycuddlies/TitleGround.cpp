/*
 * Declares FluffyCuddlies' title ground, made by titlePaper from "paper" and 0x928921.
 */
#include "activity/TitleGround.h"

namespace velko::fluffycuddlies {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "FluffyCuddlies", .ground = titlePaper("paper", 0x928921)}}};

}  // namespace
}  // namespace velko::fluffycuddlies
