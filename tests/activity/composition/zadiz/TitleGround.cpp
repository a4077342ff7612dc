/*
 * Sets Zadiz's title on paper in the tint of its play ground.
 */
#include "activity/TitleGround.h"

namespace velko::zadiz {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "Zadiz", .ground = titlePaper("paper", 0x552211)}}};

}  // namespace
}  // namespace velko::zadiz
