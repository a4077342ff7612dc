#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/memory/feedingbee/Meadow.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::feedingbee {
namespace {

// The demo's bees fly over the tutorial's grass, not over the play's sunlit meadow; the pond and the clover
// of ours in its lower corners, and the low patches in the gaps between the trees, lie behind the demo, take
// no touch, and in every scene leave bare the trees and the clock.
TEST(FeedingBeeTutorial, ItsCornersLieBehindTheDemoAndClearOfTheTreesAndTheClock) {
    inEachTutorialScene(
        "FeedingBee", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double) {
            std::vector<Image*> images = driver.findAll<Image>();
            std::erase_if(images, [&tutorial](const Image* image) { return !tutorial.contains(*image); });
            EXPECT_TRUE(drawingsOf(images, {"meadow_ground"}).empty());
            const std::vector<const Image*> corners =
                drawingsOf(images, {"tutorial_pond", "tutorial_pond_tall"});
            ASSERT_EQ(corners.size(), 1U);
            EXPECT_LT(layerIn(tutorial, *corners.front()), layerIn(tutorial, tutorial.gameContainer()));
            EXPECT_FALSE(corners.front()->touchable());
            int meadows = 0;
            for (const Meadow* meadow : driver.findAll<Meadow>()) {
                if (!tutorial.demo().contains(*meadow) || !meadow->showing()) continue;
                ++meadows;
                for (const auto& tree : meadow->trees()) {
                    if (tree->showing()) {
                        const Rect box = tree->stageBounds();
                        EXPECT_EQ(inkOver(corners, box), 0) << box.x << ", " << box.y << ", " << box.bottom();
                    }
                }
                EXPECT_EQ(inkOver(corners, meadow->clock().stageBounds()), 0);
            }
            EXPECT_GE(meadows, 1);
        });
}

// The demo plays the layout of the odd levels: every tree of it stands whole below the band of messages, at
// both heights, in every scene, so that no crown is cut by the band.
TEST(FeedingBeeTutorial, EveryTreeStandsWholeBelowTheBandOfMessages) {
    inEachTutorialScene(
        "FeedingBee", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double) {
            const std::optional<Rect> band = messageBand(driver, tutorial);
            ASSERT_TRUE(band.has_value());
            int trees = 0;
            for (const Meadow* meadow : driver.findAll<Meadow>()) {
                if (!tutorial.demo().contains(*meadow) || !meadow->showing()) continue;
                for (const auto& tree : meadow->trees()) {
                    ++trees;
                    const Rect box = tree->stageBounds();
                    EXPECT_EQ(inkOver(*tree, *band), 0) << "the tree at " << box.x << ", " << box.y;
                }
            }
            EXPECT_GE(trees, 5);
        });
}

}  // namespace
}  // namespace velko::feedingbee
