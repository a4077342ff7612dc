/*
 * Declares SortingSpheres's row for the title's ground: title paper made from "paper" and
 * 0x730B11.
 */
#include "activity/TitleGround.h"

namespace velko::sortingspheres {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "SortingSpheres", .ground = titlePaper("paper", 0x730B11)}}};

}  // namespace
}  // namespace velko::sortingspheres
