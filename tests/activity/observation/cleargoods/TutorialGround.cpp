#include "activity/TutorialGround.h"

namespace velko::cleargoods {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "ClearGoods", .tint = 0xB47916, .shows = 0.41}};

}  // namespace
}  // namespace velko::cleargoods
