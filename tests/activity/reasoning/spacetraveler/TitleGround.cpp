/*
 * Declares SpaceTraveler's title ground: paper in the play ground's tint.
 */
#include "activity/TitleGround.h"

namespace velko::spacetraveler {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "SpaceTraveler", .ground = titlePaper("paper", 0x003643)}}};

}  // namespace
}  // namespace velko::spacetraveler
