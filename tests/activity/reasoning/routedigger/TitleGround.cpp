/*
 * Declares RouteDigger's row for the title's ground: title paper made from "paper" and 0x730B11.
 */
#include "activity/TitleGround.h"

namespace velko::routedigger {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "RouteDigger", .ground = titlePaper("paper", 0x730B11)}}};

}  // namespace
}  // namespace velko::routedigger
