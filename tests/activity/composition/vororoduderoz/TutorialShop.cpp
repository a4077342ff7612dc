#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/ui/Button.h"

namespace velko::vororoduderoz {
namespace {

// The tutorial's shop of our own (the awning and shelves above and beside the stack, the counter below it)
// lies on none of the stack's tiles in any scene, however it is dealt, nor under the arrow that leads on or
// the play button.
TEST(VororoDuderozTutorial, TheShopStandsClearOfTheStackAndTheButtons) {
    for (int scene = 1; scene <= 3; ++scene) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "VororoDuderoz", scene, [](Driver& driver, const BaseInstruction& tutorial, double height) {
                const std::vector<const Image*> shop =
                    drawingsOf(driver.findAll<Image>(),
                               {"shop_top", height > 720 ? "shop_counter_tall" : "shop_counter"});
                ASSERT_EQ(shop.size(), 2U);
                for (const Image* picture : shop) EXPECT_FALSE(picture->takesTouches());
                int tiles = 0;
                for (const Image* tile : driver.findAll<Image>()) {
                    if (!tutorial.demo().contains(*tile) || !tile->showing()) continue;
                    ++tiles;
                    EXPECT_EQ(inkOver(shop, tile->stageBounds()), 0);
                }
                EXPECT_GE(tiles, 16);
                EXPECT_EQ(inkOver(shop, tutorial.nextArrow().stageBounds()), 0);
                EXPECT_EQ(inkOver(shop, tutorial.playButton().stageBounds()), 0);
            });
    }
}

}  // namespace
}  // namespace velko::vororoduderoz
