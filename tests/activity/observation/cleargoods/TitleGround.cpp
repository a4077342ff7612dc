/*
 * Declares the title ground of ClearGoods, the paper in tint 0xB47916.
 */
#include "activity/TitleGround.h"

namespace velko::cleargoods {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "ClearGoods", .ground = titlePaper("paper", 0xB47916)}}};

}  // namespace
}  // namespace velko::cleargoods
