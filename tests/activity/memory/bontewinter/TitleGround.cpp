/*
 * Declares BonteWinter's title ground, paper in the tint 0xAF2A30.
 */
#include "activity/TitleGround.h"

namespace velko::bontewinter {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "BonteWinter", .ground = titlePaper("paper", 0xAF2A30)}}};

}  // namespace
}  // namespace velko::bontewinter
