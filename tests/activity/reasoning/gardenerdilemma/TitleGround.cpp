/*
 * Declares GardenerDilemma's title ground, giving the paper the play ground's own tint.
 */
#include "activity/TitleGround.h"

namespace velko::gardenerdilemma {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "GardenerDilemma", .ground = titlePaper("paper", 0x18785C)}}};

}  // namespace
}  // namespace velko::gardenerdilemma
