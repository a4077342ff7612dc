#include <algorithm>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/ui/Button.h"

namespace velko::donutslamdunk {
namespace {

// The tutorial's donut swings, flies and falls anywhere within the demo, whose box the candy-striped posts
// bound; our sweets stand only outside it, in every scene, and not under the arrow that leads on or the play
// button. The play's candy land is not laid in the tutorial: the donut swings on the paper.
TEST(DonutSlamDunkTutorial, TheSweetsStandOutsideTheDonutsRoomOnThePaper) {
    for (int scene = 1; scene <= 3; ++scene) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "DonutSlamDunk", scene, [](Driver& driver, const BaseInstruction& tutorial, double height) {
                const std::vector<const Image*> sweets =
                    drawingsOf(driver.findAll<Image>(), {height > 720 ? "sweets_tall" : "sweets_short"});
                ASSERT_EQ(sweets.size(), 1U);
                EXPECT_FALSE(sweets.front()->takesTouches());
                EXPECT_EQ(inkOver(sweets, tutorial.demo().stageBounds()), 0);
                EXPECT_EQ(inkOver(sweets, tutorial.nextArrow().stageBounds()), 0);
                EXPECT_EQ(inkOver(sweets, tutorial.playButton().stageBounds()), 0);
                for (const Image* land : drawingsOf(driver.findAll<Image>(), {"bg"})) {
                    EXPECT_FALSE(tutorial.contains(*land));
                }
            });
    }
}

// The clouds of spun sugar lie high between the posts, where the donut only flies by: not where the donut and
// its rope hang before the rope is cut, nor over the row along the bottom where the hands wait in any
// column, nor under the arrow that leads on or the play button; they take no touch.
TEST(DonutSlamDunkTutorial, TheSugarCloudsLieClearOfTheHangingDonutAndTheHands) {
    for (int scene = 1; scene <= 3; ++scene) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "DonutSlamDunk", scene, [scene](Driver& driver, const BaseInstruction& tutorial, double height) {
                const std::vector<const Image*> sky = drawingsOf(driver.findAll<Image>(), {"sugar_sky"});
                ASSERT_EQ(sky.size(), 1U);
                EXPECT_FALSE(sky.front()->takesTouches());
                const std::vector<const Image*> hands =
                    drawingsOf(driver.findAll<Image>(), {"catching_hand"});
                ASSERT_EQ(hands.size(), 1U);
                const double row = hands.front()->stageBounds().y;
                EXPECT_EQ(inkOver(sky, Rect{0, row, 1280, height - row}), 0);
                if (scene == 1) {
                    const std::vector<const Image*> walls =
                        drawingsOf(driver.findAll<Image>(), {"candy_color"});
                    int hanging = 0;
                    for (const Image* piece : driver.findAll<Image>()) {
                        if (!tutorial.demo().contains(*piece) || !piece->showing()) continue;
                        if (std::ranges::find(walls, piece) != walls.end()) continue;
                        ++hanging;
                        const Rect box = piece->stageBounds();
                        EXPECT_EQ(inkOver(sky, box), 0)
                            << box.x << ", " << box.y << " to " << box.right() << ", " << box.bottom();
                    }
                    EXPECT_GE(hanging, 3);
                }
                EXPECT_EQ(inkOver(sky, tutorial.nextArrow().stageBounds()), 0);
                EXPECT_EQ(inkOver(sky, tutorial.playButton().stageBounds()), 0);
            });
    }
}

}  // namespace
}  // namespace velko::donutslamdunk
