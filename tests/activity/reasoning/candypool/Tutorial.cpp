#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/reasoning/candypool/Game.h"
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

// The sweets lie whole in the cloth's margins in every scene at either height: none under the board's wooden
// body, where a stone leaving the board still shows, and none cut by an edge of the screen below the band.
TEST(CandyPoolTutorial, TheSweetsLieWholeBetweenTheBoardsBodyAndTheScreensEdges) {
    inEachTutorialScene<Game>(
        "CandyPool", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            const Image* sweets = sceneryNamed(driver, tutorial, "tutorial_sweets");
            ASSERT_NE(sweets, nullptr);
            constexpr double EDGE = 4;
            const Rect screen = stageRect();
            const Rect below = demoArea(0);
            const std::vector<Bare> bare{
                {"the board's body", demo.frame().stageBounds()},
                {"the screen's bottom edge", {0, screen.height - EDGE, screen.width, EDGE}},
                {"the screen's left edge", {0, below.y, EDGE, below.height}},
                {"the screen's right edge", {screen.width - EDGE, below.y, EDGE, below.height}}};
            expectBare(*sweets, bare);
        });
}

}  // namespace
}  // namespace velko::candypool
