/*
 * Registers ZizAvida2's title ground, made by titlePaper from the paper texture.
 */
#include "activity/TitleGround.h"

namespace velko::zizavida2 {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "ZizAvida2", .ground = titlePaper("paper")}}};

}  // namespace
}  // namespace velko::zizavida2
