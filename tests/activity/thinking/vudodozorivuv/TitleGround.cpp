/*
 * Declares VudodoZorivuv's title ground: paper in the tint of its play ground.
 */
#include "activity/TitleGround.h"

namespace velko::vudodozorivuv {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "VudodoZorivuv", .ground = titlePaper("paper", 0x005B97)}}};

}  // namespace
}  // namespace velko::vudodozorivuv
