/*
 * Declares NumberPyramid's title ground, a title paper in the tutorial ground's tint.
 */
#include "activity/TitleGround.h"

namespace velko::numberpyramid {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "NumberPyramid", .ground = titlePaper("paper", 0x78506D)}}};

}  // namespace
}  // namespace velko::numberpyramid
