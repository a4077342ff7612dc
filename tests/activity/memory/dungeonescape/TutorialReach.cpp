#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/memory/dungeonescape/PlayGround.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::dungeonescape {
namespace {

// The lilies and reeds of ours lie in the river's reach below the demo's stones, behind the demo and
// untouchable. In every scene they leave bare the river's rows, where the stones lie and the lion hops and
// runs ashore, and the columns above them, down which the planks drop onto the stones.
TEST(DungeonEscapeTutorial, ItsReachLiesBelowTheStonesAndClearOfThePlanksWay) {
    inEachTutorialScene(
        "DungeonEscape", {1, 2, 3, 4}, [](Driver& driver, const BaseInstruction& tutorial, int, double) {
            std::vector<Image*> images = driver.findAll<Image>();
            std::erase_if(images, [&tutorial](const Image* image) { return !tutorial.contains(*image); });
            const std::vector<const Image*> reach =
                drawingsOf(images, {"tutorial_reach", "tutorial_reach_tall"});
            ASSERT_EQ(reach.size(), 1U);
            EXPECT_LT(layerIn(tutorial, *reach.front()), layerIn(tutorial, tutorial.gameContainer()));
            EXPECT_FALSE(reach.front()->touchable());
            const PlayGround& river = *driver.find<PlayGround>();
            ASSERT_TRUE(tutorial.demo().contains(river));
            constexpr double TILE = PlayGround::TILE_SIZE;
            const double top = river.toStage(river.centerOf(0, 0)).y - TILE / 2;
            const double rowsBottom = top + river.river().rows() * TILE;
            // The lion's way, from beyond the left edge to beyond the right, along every row.
            EXPECT_EQ(inkOver(reach, Rect{0, top, stageRect().width, rowsBottom - top}), 0);
            // Every column of the river, from the top of the screen to the foot of its last row.
            for (int col = 0; col < River::COLS; ++col) {
                const Point middle = river.toStage(river.centerOf(col, 0));
                EXPECT_EQ(inkOver(reach, Rect{middle.x - TILE / 2, 0, TILE, rowsBottom}), 0) << col;
            }
        });
}

}  // namespace
}  // namespace velko::dungeonescape
