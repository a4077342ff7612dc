/*
 * Declares DungeonEscape's title ground, paper in the tint 0x00A8C1.
 */
#include "activity/TitleGround.h"

namespace velko::dungeonescape {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "DungeonEscape", .ground = titlePaper("paper", 0x00A8C1)}}};

}  // namespace
}  // namespace velko::dungeonescape
