/*
 * Declares the title ground of "ScratchSniff" as `titlePaper` of "paper" with 0x00572C.
 */
#include "activity/TitleGround.h"

namespace velko::scratchsniff {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "ScratchSniff", .ground = titlePaper("paper", 0x00572C)}}};

}  // namespace
}  // namespace velko::scratchsniff
