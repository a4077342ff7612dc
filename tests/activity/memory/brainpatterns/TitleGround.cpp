/*
 * Declares BrainPatterns' title ground, paper in the tint 0x00654C.
 */
#include "activity/TitleGround.h"

namespace velko::brainpatterns {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "BrainPatterns", .ground = titlePaper("paper", 0x00654C)}}};

}  // namespace
}  // namespace velko::brainpatterns
