#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/reasoning/fourdiscs/Game.h"

namespace velko::fourdiscs {
namespace {

// The garden of our own beside the tutorial's board, on the short screen only, lies behind the demo and takes
// no touch; in every scene it lays no ink on the board, the arrow, the play button or the quit icon.
TEST(FourDiscsTutorial, TheGardenKeepsBesideTheBoardAndClearOfTheButtons) {
    inEachTutorialScene(
        "FourDiscs", {1, 2, 3}, [&](Driver& driver, const BaseInstruction& tutorial, int, double height) {
            const std::vector<const Image*> garden = drawingsOf(driver.findAll<Image>(), {"tutorial_garden"});
            ASSERT_EQ(garden.size(), height < 960 ? 1U : 0U);
            if (garden.empty()) {
                return;
            }
            EXPECT_FALSE(garden.front()->takesTouches());
            EXPECT_LT(layerIn(tutorial, *garden.front()), layerIn(tutorial, tutorial.demo()));
            const std::vector<Bare> clear{
                {"the board", dynamic_cast<const Game&>(tutorial.demo()).playground().stageBounds()},
                {"the Next arrow", tutorial.nextArrow().stageBounds()},
                {"the Play button", tutorial.playButton().stageBounds()},
                {"the quit icon", QUIT_ICON}};
            expectBare(garden, clear, 8);
        });
}

}  // namespace
}  // namespace velko::fourdiscs
