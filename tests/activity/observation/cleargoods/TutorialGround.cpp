#include "activity/TutorialGround.h"

namespace velko::cleargoods {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ClearGoods",
     .tint = 0xB47916,
     .shows = 0.45,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::cleargoods
