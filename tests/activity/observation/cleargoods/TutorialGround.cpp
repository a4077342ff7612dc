#include "activity/TutorialGround.h"

namespace velko::cleargoods {
namespace {

// The shop's wall. The demo's unit of shelves, with the shop's counters, trolley, plant, clock, lamp, sign
// and board of prices in the margins either side of it, and on a tall screen its crates below it, leaves
// 0.492 of the paper showing on a wide screen and 0.488 on a tall one.
const Declared<TutorialGroundRow> tutorialGround{{.game = "ClearGoods", .tint = 0xB47916, .shows = 0.48}};

}  // namespace
}  // namespace velko::cleargoods
