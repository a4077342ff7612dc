#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/observation/lonelyghost/Ghost.h"
#include "app/view/base/BaseTitle.h"
#include "drive/Driver.h"

namespace velko::lonelyghost {
namespace {

// A tall screen leaves a strip above the title's ghosts, where a night sky of a moon and bats hangs; it takes
// no touch and lays none of its ink over a ghost's tile, nor into the band below them. A wide screen leaves
// no room for it.
TEST(LonelyGhostTitle, TheNightSkyHangsAboveTheGhostsOnATallScreenOnly) {
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = "LonelyGhost", .size = {1280, height}});
        driver.wait(2s);
        const Node& title = *driver.find<BaseTitle>();
        const Image* sky = nullptr;
        for (const Image* image : driver.findAll<Image>()) {
            if (title.contains(*image) && image->showing() && image->texture() == texture("title_sky"))
                sky = image;
        }
        if (height < 960) {
            EXPECT_EQ(sky, nullptr);
            continue;
        }
        ASSERT_NE(sky, nullptr);
        EXPECT_FALSE(sky->takesTouches());
        const Rect stage = stageRect();
        EXPECT_EQ(inkOver(*sky, Rect::between({0, std::floor(stage.height / 4)}, stage.at(BOTTOM_RIGHT))), 0)
            << "into the band";
        for (int look = 0; look < 4; ++look) {
            int ghosts = 0;
            for (const Ghost* ghost : driver.findAll<Ghost>()) {
                if (!title.contains(*ghost)) continue;
                ++ghosts;
                const Rect box = ghost->stageBounds();
                EXPECT_EQ(inkOver(*sky, box), 0) << "a ghost at " << box.x << ", " << box.y;
            }
            EXPECT_EQ(ghosts, 8);
            driver.wait(0.3s);
        }
    }
}

}  // namespace
}  // namespace velko::lonelyghost
