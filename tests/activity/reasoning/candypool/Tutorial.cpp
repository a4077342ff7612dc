#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::candypool {
namespace {

// The sweets in the tutorial's margins leave the tutorial's controls bare in every scene: the Next arrow's
// place at the middle of the right edge from the scene's start, before the arrow shows.
TEST(CandyPoolTutorial, TheSweetsInTheMarginsLeaveTheControlsBare) {
    inEachTutorialScene("CandyPool", {1, 2, 3},
                        [](Driver& driver, const BaseInstruction& tutorial, int, double) {
                            const Image* sweets = sceneryNamed(driver, tutorial, "tutorial_sweets");
                            ASSERT_NE(sweets, nullptr);
                            expectBare(*sweets, tutorialControls(tutorial));
                        });
}

}  // namespace
}  // namespace velko::candypool
