#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/observation/cleargoods/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::cleargoods {
namespace {

// The trolley, the plant, the clock, the lamp and the pennants of the tutorial's shop take no touch and leave
// clear the unit of shelves, where the goods are moved, the Next arrow and the Play button of the last scene.
TEST(ClearGoodsTutorial, TheShopLeavesTheShelvesAndTheButtonsClear) {
    inTutorialAtEachHeight(
        "ClearGoods", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            driver.wait(2s);
            std::vector<const Image*> shop;
            for (const Image* image : driver.findAll<Image>()) {
                if (tutorial.contains(*image) &&
                    (image->texture() == texture("shop_floor") || image->texture() == texture("shop_clock") ||
                     image->texture() == texture("shop_lamp") || image->texture() == texture("shop_bunting")))
                    shop.push_back(image);
            }
            // The pennants only on a tall screen.
            ASSERT_EQ(shop.size(), height >= 960 ? 4u : 3u);
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            for (const Image* picture : shop) {
                EXPECT_FALSE(picture->takesTouches());
                for (const auto& [what, box] : std::vector<std::pair<const char*, Rect>>{
                         {"the shelves", demo.playground().stageBounds()},
                         {"the Next arrow", tutorial.nextArrow().stageBounds()},
                         {"the Play button", tutorial.playButton().stageBounds()},
                     }) {
                    EXPECT_EQ(inkOver(*picture, box.inflated(8)), 0) << what;
                }
            }
        });
}

}  // namespace
}  // namespace velko::cleargoods
