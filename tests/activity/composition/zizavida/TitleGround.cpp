/*
 * Registers ZizAvida's title ground as title paper in tint 0x007DB5.
 */
#include "activity/TitleGround.h"

namespace velko::zizavida {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "ZizAvida", .ground = titlePaper("paper", 0x007DB5)}}};

}  // namespace
}  // namespace velko::zizavida
