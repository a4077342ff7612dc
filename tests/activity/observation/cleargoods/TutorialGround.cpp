#include "activity/TutorialGround.h"

namespace velko::cleargoods {
namespace {

// The shop's wall. On a wide screen the demo's unit of shelves, with the shop's trolley, plant, clock, lamp,
// sign and board of prices in the margins either side of it, leaves 0.484 of the paper showing.
const Declared<TutorialGroundRow> tutorialGround{{.game = "ClearGoods", .tint = 0xB47916, .shows = 0.48}};

}  // namespace
}  // namespace velko::cleargoods
