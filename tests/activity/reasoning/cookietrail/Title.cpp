#include <algorithm>
#include <array>

#include "activity/GameFixture.h"
#include "activity/reasoning/cookietrail/Pieces.h"
#include "app/view/base/BaseTitle.h"

namespace velko::cookietrail {
namespace {

// The title's robot looks down the row, and to its right stand five crystals in a line, with the third, the
// first, the second, the third and the first of the pictures.
TEST(CookieTrailTitle, TheRobotFacesDownBeforeItsLineOfFiveCrystals) {
    constexpr std::array ORDER{2, 0, 1, 2, 0};
    inTitleAtEachHeight("CookieTrail", [&](Driver& driver, double) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        const Robot* robot = driver.findIn<Robot>(picture);
        ASSERT_NE(robot, nullptr);
        EXPECT_EQ(robot->facing(), Direction::down);
        const std::vector<Texture> pictures = crystalPictures();
        std::vector<const Image*> crystals;
        for (const Image* image : driver.findAll<Image>()) {
            if (picture.contains(*image) && std::ranges::find(pictures, image->texture()) != pictures.end())
                crystals.push_back(image);
        }
        ASSERT_EQ(crystals.size(), ORDER.size());
        std::ranges::sort(crystals, {}, [](const Image* image) { return image->stageBounds().x; });
        const Rect robotBounds = robot->stageBounds();
        for (std::size_t i = 0; i < crystals.size(); ++i) {
            SCOPED_TRACE(i);
            const Rect bounds = crystals[i]->stageBounds();
            EXPECT_EQ(crystals[i]->texture(), pictures.at(ORDER[i] % pictures.size()));
            EXPECT_GE(bounds.x, robotBounds.right());
            EXPECT_NEAR(bounds.center().y, crystals[0]->stageBounds().center().y, 1e-6);
        }
    });
}

}  // namespace
}  // namespace velko::cookietrail
