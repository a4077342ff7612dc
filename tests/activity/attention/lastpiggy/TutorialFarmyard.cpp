#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/attention/lastpiggy/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::lastpiggy {
namespace {

// The farmyard of ours lies along the foot of the tutorial's indigo paper, behind the pen, and takes no
// touch. Its stars, clouds, moon, barn and tree leave bare the places of the replay button beside the pen, of
// the Next arrow and of the Play button.
TEST(LastPiggyTutorial, ItsFarmyardLeavesTheReplayButtonAndTheArrowsPlacesBare) {
    inTutorialAtEachHeight(
        "LastPiggy", 2, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            const Image* farm =
                sceneryNamed(driver, tutorial, height < 960 ? "tutorial_farm_short" : "tutorial_farm");
            ASSERT_NE(farm, nullptr);
            ASSERT_TRUE(demo.replayButton().showing());
            for (const auto& [what, box] : std::vector<std::pair<const char*, Rect>>{
                     {"the replay button", demo.replayButton().stageBounds()},
                     {"the Next arrow", tutorial.nextArrow().stageBounds()},
                     {"the Play button", tutorial.playButton().stageBounds()},
                 }) {
                EXPECT_EQ(inkOver(*farm, box.inflated(8)), 0) << what;
            }
        });
}

// On a tall screen the sheep on the clouds leap high above the pen, and at either height the poplar rises
// beside it and a night cloud with its bats hangs in the sky at its right, in every scene: they leave bare
// the pen, over whose columns a jumped piggy of the sample board rises, the replay button beside it and the
// tutorial's controls.
TEST(LastPiggyTutorial, ItsSkyStandsClearOfThePenTheReplayButtonAndTheControls) {
    expectTheSceneryBare<Game>(
        "LastPiggy", {1, 2, 3}, {.low = "tutorial_sky_short", .tall = "tutorial_sky_tall"},
        [](Driver&, const Image&, const Game& demo, double) {
            return std::vector<Bare>{{"the pen", demo.playground().stageBounds()},
                                     {"the replay button", demo.replayButton().stageBounds()}};
        },
        8);
}

}  // namespace
}  // namespace velko::lastpiggy
