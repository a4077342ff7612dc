/*
 * Declares BrokenCalculator's title ground as "stars" paper in the colour 0x005880.
 */
#include "activity/TitleGround.h"

namespace velko::brokencalculator {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "BrokenCalculator", .ground = titlePaper("stars", 0x005880)}}};

}  // namespace
}  // namespace velko::brokencalculator
