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

}  // namespace
}  // namespace velko::donutslamdunk
