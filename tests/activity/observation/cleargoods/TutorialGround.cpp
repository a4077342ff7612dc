#include "activity/TutorialGround.h"

namespace velko::cleargoods {
namespace {

// On a wide screen the demo's unit of shelves leaves 0.49 of the paper showing, and nothing else hides it.
const Declared<TutorialGroundRow> tutorialGround{{.game = "ClearGoods", .tint = 0xB47916, .shows = 0.47}};

}  // namespace
}  // namespace velko::cleargoods
