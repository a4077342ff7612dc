#include "activity/TitleScenery.h"
#include "activity/observation/lonelyghost/Ghost.h"
#include "app/view/base/BaseDashBoard.h"

namespace velko::lonelyghost {
namespace {

// A tall screen leaves a strip above the title's ghosts, where a night sky of a moon and bats hangs; it takes
// no touch and lays none of its ink over a ghost's tile, nor into the band below them. A wide screen leaves
// no room for it.
TEST(LonelyGhostTitle, TheNightSkyHangsAboveTheGhostsOnATallScreenOnly) {
    expectATallTitleDrawingAboveItsPieces<Ghost>("LonelyGhost", "title_sky", 8);
}

// A wide screen leaves a lower strip above the ghosts, where the low sky hangs instead: it takes no touch and
// lays none of its ink over a ghost's tile, into the band, or under the back control. A tall screen shows
// the high sky only.
TEST(LonelyGhostTitle, TheLowNightSkyHangsAboveTheGhostsOnAWideScreenOnly) {
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = "LonelyGhost", .size = {1280, height}});
        driver.wait(2s);
        const Node& title = *driver.find<BaseTitle>();
        const Image* sky = nullptr;
        for (const Image* image : driver.findAll<Image>()) {
            if (title.contains(*image) && image->showing() && image->texture() == texture("title_sky_low"))
                sky = image;
        }
        if (height >= 960) {
            EXPECT_EQ(sky, nullptr);
            continue;
        }
        ASSERT_NE(sky, nullptr);
        EXPECT_FALSE(sky->takesTouches());
        const Rect stage = stageRect();
        EXPECT_EQ(inkOver(*sky, Rect::between({0, std::floor(stage.height / 4)}, stage.at(BOTTOM_RIGHT))), 0)
            << "into the band";
        EXPECT_EQ(inkOver(*sky, BaseDashBoard::backControlBox()), 0) << "under the back control";
        int ghosts = 0;
        for (const Ghost* ghost : driver.findAll<Ghost>()) {
            if (!title.contains(*ghost)) continue;
            ++ghosts;
            const Rect tile = ghost->stageBounds();
            EXPECT_EQ(inkOver(*sky, tile), 0) << "a ghost at " << tile.x << ", " << tile.y;
        }
        EXPECT_EQ(ghosts, 8);
    }
}

}  // namespace
}  // namespace velko::lonelyghost
