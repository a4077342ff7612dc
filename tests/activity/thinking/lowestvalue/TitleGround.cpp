/*
 * Declares the LowestValue row for the title ground, a tinted title paper.
 */
#include "activity/TitleGround.h"

namespace velko::lowestvalue {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "LowestValue", .ground = titlePaper("paper", 0x692586)}}};

}  // namespace
}  // namespace velko::lowestvalue
