#include <array>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/composition/vizad/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/ui/Button.h"

namespace velko::vizad {
namespace {

std::vector<const Image*> eveningOf(Driver& driver) {
    return drawingsOf(
        driver.findAll<Image>(),
        {"evening_garland", "evening_moon", "evening_fireflies", "evening_foot", "evening_bower",
         "evening_bed", "evening_lamp", "evening_lantern_1", "evening_lantern_2", "evening_owl",
         "evening_branch", "evening_feeder", "evening_rabbit"});
}

// The tutorial's evening of our own (fairy lights, the moon, fireflies, lanterns over the trays, an owl on
// its stump, the garden's foot and, on a tall screen, a bough with a bird-feeder above it, its bower and a
// bed, or on a short one a lamp and a rabbit) stands clear of the basket and the trays in every scene, and of
// the ways they fly in by: the basket's from the left edge, each tray's from the right one; and of the arrow
// and the play button.
TEST(VizAdTutorial, TheEveningStandsClearOfTheBasketTheTraysAndTheirWaysIn) {
    inEachTutorialScene(
        "VizAd", {1, 2, 3, 4}, [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
            const std::vector<const Image*> evening = eveningOf(driver);
            // The bower and the bed stand only where the screen leaves room for them below the basket
            // and the lower trays, and the bough and its feeder above it; the lamp only where the bower does
            // not.
            ASSERT_EQ(evening.size(), height > 720 ? 11U : 9U);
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
            EXPECT_EQ(inkOver(evening, tutorial.nextArrow().stageBounds()), 0);
            EXPECT_EQ(inkOver(evening, tutorial.playButton().stageBounds()), 0);
            // The lamp of a short screen stands outside the play, not between the basket and the trays.
            Rect play = basket;
            for (int slot = 0; slot < NUM_EXAMPLES; ++slot) play = play.united(demo.card(slot).stageBounds());
            for (const Image* lamp : drawingsOf(driver.findAll<Image>(), {"evening_lamp"}))
                EXPECT_EQ(inkOver(*lamp, play), 0);
        });
}

// Nor does it lie on the way of the signs that rise from the trays of a pair picked in the second scene, the
// upper pair's and the lower's.
TEST(VizAdTutorial, TheEveningStandsClearOfTheSignsRisingFromAPickedPair) {
    inTutorialAtEachHeight("VizAd", 2, [](Driver& driver, const BaseInstruction& tutorial, double) {
        const std::vector<const Image*> evening = eveningOf(driver);
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        for (const std::array<int, 2> pair : {std::array{0, 1}, std::array{2, 3}}) {
            SCOPED_TRACE(pair.front());
            if (tutorial.scene() != 2) break;
            driver.waitUntil(
                [&demo] { return demo.isPlaying() && !demo.card(NUM_EXAMPLES - 1).isTweening(); });
            for (const int slot : pair) driver.tap(demo.card(slot));
            int seen = 0;
            for (int frame = 0; frame < 60; ++frame) {
                driver.step();
                for (const Image* sign :
                     drawingsOf(driver.findAll<Image>(), {"icon_correct", "icon_wrong"})) {
                    ++seen;
                    EXPECT_EQ(inkOver(evening, sign->stageBounds()), 0) << "at " << sign->stageBounds().y;
                }
            }
            EXPECT_GT(seen, 0);
        }
    });
}

}  // namespace
}  // namespace velko::vizad
