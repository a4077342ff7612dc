#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/composition/vizad/Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::vizad {
namespace {

// The tutorial's evening of our own (fairy lights, the moon, fireflies, the garden's foot and, on a tall
// screen, its bower) stands clear of the basket and the trays in every scene, and of the ways they fly in by:
// the basket's from the left edge, each tray's from the right one.
TEST(VizAdTutorial, TheEveningStandsClearOfTheBasketTheTraysAndTheirWaysIn) {
    for (int scene = 1; scene <= 4; ++scene) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "VizAd", scene, [](Driver& driver, const BaseInstruction& tutorial, double height) {
                const std::vector<const Image*> evening = drawingsOf(
                    driver.findAll<Image>(), {"evening_garland", "evening_moon", "evening_fireflies",
                                              "evening_foot", "evening_bower"});
                // The bower stands only where the screen leaves room for it below the basket.
                ASSERT_EQ(evening.size(), height > 720 ? 5U : 4U);
                const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                const auto arrived = [&demo] {
                    bool all = demo.basket().alpha() == 1;
                    for (int slot = 0; slot < NUM_EXAMPLES; ++slot) all = all && demo.card(slot).alpha() == 1;
                    return all;
                };
                driver.waitUntil(arrived);
                const Rect basket = demo.basket().stageBounds();
                EXPECT_EQ(inkOver(evening, {0, basket.y, basket.right(), basket.height}), 0);
                for (int slot = 0; slot < NUM_EXAMPLES; ++slot) {
                    SCOPED_TRACE(slot);
                    const Rect tray = demo.card(slot).stageBounds();
                    EXPECT_EQ(inkOver(evening, {tray.x, tray.y, stageRect().width - tray.x, tray.height}), 0);
                }
            });
    }
}

}  // namespace
}  // namespace velko::vizad
