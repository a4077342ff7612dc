/*
 * Declares the ground of HighwayPatrol's title: the paper, coloured 0xBC601B.
 */
#include "activity/TitleGround.h"

namespace velko::highwaypatrol {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "HighwayPatrol", .ground = titlePaper("paper", 0xBC601B)}}};

}  // namespace
}  // namespace velko::highwaypatrol
