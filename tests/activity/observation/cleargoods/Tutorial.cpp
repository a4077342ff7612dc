#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/observation/cleargoods/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::cleargoods {
namespace {

// The trolley, the plant, the clock, the lamp and the pennants of the tutorial's shop take no touch and leave
// clear the unit of shelves, where the goods are moved, the Next arrow and the Play button of the last scene.
// On a wide screen the shop stands in the margins either side of the shelves, without its pennants, for which
// the shelves leave no room above them.
TEST(ClearGoodsTutorial, TheShopLeavesTheShelvesAndTheButtonsClear) {
    inTutorialAtEachHeight(
        "ClearGoods", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            driver.wait(2s);
            std::vector<const Image*> shop;
            for (const char* name :
                 {"shop_floor", "shop_things", "shop_clock", "shop_lamp", "shop_bunting"}) {
                if (const Image* picture = sceneryNamed(driver, tutorial, name)) shop.push_back(picture);
            }
            // On a tall screen the whole shop, its pennants too; on a wide one all but the pennants.
            ASSERT_EQ(shop.size(), height >= 960 ? 5u : 4u);
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const std::vector<Bare> bare{{"the shelves", demo.playground().stageBounds()},
                                         {"the Next arrow", tutorial.nextArrow().stageBounds()},
                                         {"the Play button", tutorial.playButton().stageBounds()}};
            expectBare(shop, bare, 8);
        });
}

// Once the child has sold the demo's unit out, it stays where it stood, each of the three shelves sold under
// its sign (three kinds on two by two shelves), while the last scene shows the Play button over it: only
// play's cleared units go up and away.
TEST(ClearGoodsTutorial, TheSoldOutUnitStaysWithItsSignsInTheLastScene) {
    inTutorialAtEachHeight(
        "ClearGoods", 3, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            driver.wait(2s);
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const Rect unit = demo.playground().stageBounds();
            EXPECT_GE(unit.y, demoArea().y - 0.5);
            EXPECT_LE(unit.bottom(), height + 0.5);
            int signs = 0;
            for (const Image* image : driver.findAll<Image>()) {
                signs += demo.contains(*image) && image->showing() && image->texture() == texture("sold_out");
            }
            EXPECT_EQ(signs, 3);
        });
}

}  // namespace
}  // namespace velko::cleargoods
