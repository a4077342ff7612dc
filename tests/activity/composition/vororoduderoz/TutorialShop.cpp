#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/ui/Button.h"

namespace velko::vororoduderoz {
namespace {

// The tutorial's shop of our own (the awning and shelves above and beside the stack, the counter below it)
// lies on none of the stack's tiles in any scene, however it is dealt, nor under the arrow that leads on or
// the play button.
TEST(VororoDuderozTutorial, TheShopStandsClearOfTheStackAndTheButtons) {
    inEachTutorialScene(
        "VororoDuderoz", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
            std::vector<const Image*> shop;
            for (const char* name : {"shop_top", height > 720 ? "shop_counter_tall" : "shop_counter"}) {
                if (const Image* picture = sceneryNamed(driver, tutorial, name)) shop.push_back(picture);
            }
            ASSERT_EQ(shop.size(), 2U);
            std::vector<Bare> bare{{"the Next arrow", tutorial.nextArrow().stageBounds()},
                                   {"the Play button", tutorial.playButton().stageBounds()}};
            int tiles = 0;
            for (const Image* tile : driver.findAll<Image>()) {
                if (!tutorial.demo().contains(*tile) || !tile->showing()) continue;
                ++tiles;
                bare.push_back({"a tile", tile->stageBounds()});
            }
            EXPECT_GE(tiles, 16);
            expectBare(shop, bare);
        });
}

}  // namespace
}  // namespace velko::vororoduderoz
