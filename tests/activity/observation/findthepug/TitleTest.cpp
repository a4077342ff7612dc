#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/observation/findthepug/Owl.h"
#include "app/view/base/BaseTitle.h"
#include "drive/Driver.h"

namespace velko::findthepug {
namespace {

// A tall screen leaves a strip above the title's owls, where a leafy bough runs across; it takes no touch and
// lays none of its ink over an owl, as the owls rock, nor into the band below them. A wide screen leaves no
// room for it.
TEST(FindThePugTitle, TheBoughRunsAboveTheOwlsOnATallScreenOnly) {
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = "FindThePug", .size = {1280, height}});
        driver.wait(2s);
        const Node& title = *driver.find<BaseTitle>();
        const Image* bough = nullptr;
        for (const Image* image : driver.findAll<Image>()) {
            if (title.contains(*image) && image->showing() && image->texture() == texture("title_bough"))
                bough = image;
        }
        if (height < 960) {
            EXPECT_EQ(bough, nullptr);
            continue;
        }
        ASSERT_NE(bough, nullptr);
        EXPECT_FALSE(bough->takesTouches());
        const Rect stage = stageRect();
        EXPECT_EQ(inkOver(*bough, Rect::between({0, std::floor(stage.height / 4)}, stage.at(BOTTOM_RIGHT))),
                  0)
            << "into the band";
        for (int look = 0; look < 4; ++look) {
            int owls = 0;
            for (const Owl* owl : driver.findAll<Owl>()) {
                if (!title.contains(*owl)) continue;
                ++owls;
                const Rect box = owl->stageBounds();
                EXPECT_EQ(inkOver(*bough, box), 0) << "an owl at " << box.x << ", " << box.y;
            }
            EXPECT_EQ(owls, 10);
            driver.wait(0.3s);
        }
    }
}

}  // namespace
}  // namespace velko::findthepug
