/*
 * Declares WatchMaster's tutorial ground: the wood6 texture, its tint and shows at 0.56.
 */
#include "activity/TutorialGround.h"

namespace velko::watchmaster {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "WatchMaster", .texture = "wood6", .tint = 0xDEDC00, .shows = 0.56}};

}  // namespace
}  // namespace velko::watchmaster
