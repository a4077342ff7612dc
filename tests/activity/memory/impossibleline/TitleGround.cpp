/*
 * Declares ImpossibleLine's title ground as paper in the same colour as its tutorial ground's
 * tint.
 */
#include "activity/TitleGround.h"

namespace velko::impossibleline {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "ImpossibleLine", .ground = titlePaper("paper", 0x00654C)}}};

}  // namespace
}  // namespace velko::impossibleline
