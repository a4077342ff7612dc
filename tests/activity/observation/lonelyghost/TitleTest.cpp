#include "activity/TitleScenery.h"
#include "activity/observation/lonelyghost/Ghost.h"

namespace velko::lonelyghost {
namespace {

// A tall screen leaves a strip above the title's ghosts, where a night sky of a moon and bats hangs; it takes
// no touch and lays none of its ink over a ghost's tile, nor into the band below them. A wide screen leaves
// no room for it.
TEST(LonelyGhostTitle, TheNightSkyHangsAboveTheGhostsOnATallScreenOnly) {
    expectATitleDrawingAboveItsPieces<Ghost>("LonelyGhost", "title_sky", 8, TitleScreens::tall);
}

// A wide screen leaves a lower strip above the ghosts, where the low sky hangs instead, as the high one does
// on a tall screen.
TEST(LonelyGhostTitle, TheLowNightSkyHangsAboveTheGhostsOnAWideScreenOnly) {
    expectATitleDrawingAboveItsPieces<Ghost>("LonelyGhost", "title_sky_low", 8, TitleScreens::wide);
}

}  // namespace
}  // namespace velko::lonelyghost
