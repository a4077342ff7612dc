#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/attention/icerink/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::icerink {
namespace {

// The snowfield of ours lies along the foot of the tutorial's teal paper, behind the rink, and takes no
// touch. In the scene where the child plays the rink, the retry button comes to the lower left corner: the
// snowfield, its pines and its igloo, and on a short screen the peaks and the falling snow in the margins,
// leave that place bare, as they leave the Next arrow's and the Play button's.
TEST(IceRinkTutorial, ItsSnowfieldLeavesTheRetryButtonAndTheArrowsPlacesBare) {
    inTutorialAtEachHeight("IceRink", 2, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const Image* snow =
            pictureIn(driver, tutorial, height < 960 ? "snow_scenery" : "snow_scenery_tall", &demo);
        ASSERT_NE(snow, nullptr);
        EXPECT_FALSE(snow->takesTouches());
        EXPECT_LT(layerIn(tutorial, *snow), layerIn(tutorial, tutorial.gameContainer()));
        ASSERT_TRUE(demo.retryButton().showing());
        for (const auto& [what, box] : std::vector<std::pair<const char*, Rect>>{
                 {"the retry button", demo.retryButton().stageBounds()},
                 {"the Next arrow", tutorial.nextArrow().stageBounds()},
                 {"the Play button", tutorial.playButton().stageBounds()},
             }) {
            EXPECT_EQ(inkOver(*snow, box.inflated(8)), 0) << what;
        }
    });
}

}  // namespace
}  // namespace velko::icerink
