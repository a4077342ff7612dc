/*
 * Declares DonutSlamDunk's title ground: the paper texture in the colour its tutorial shares.
 */
#include "activity/TitleGround.h"

namespace velko::donutslamdunk {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "DonutSlamDunk", .ground = titlePaper("paper", 0xAC0940)}}};

}  // namespace
}  // namespace velko::donutslamdunk
