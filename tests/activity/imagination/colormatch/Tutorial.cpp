#include <string>
#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/imagination/colormatch/Game.h"
#include "engine/ui/Button.h"

namespace velko::colormatch {
namespace {

// The tutorial lies on its purple paper, the evening over the friends' meadow; the play's meadow is not laid
// over it. The garland, the moon, the stars and the meadow of our own keep to the gaps of the board, behind
// the demo and taking no touch: in every scene they lay no ink on any of the board's eight cells, where a
// card stands or may be dealt, nor on the arrow, the play button or the quit icon.
TEST(ColorMatchTutorial, TheEveningKeepsToTheGapsBetweenTheCells) {
    constexpr double ROOM = 8;
    constexpr int COLS = 4;
    constexpr int ROWS = 2;
    constexpr double TOP = 65;
    constexpr double CELL_WIDTH = 320;
    constexpr double CARD = 256;
    inEachTutorialScene<Game>(
        "ColorMatch", {1, 2, 3, 4},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            std::vector<Image*> images = driver.findAll<Image>();
            std::erase_if(images, [&tutorial](const Image* image) { return !tutorial.contains(*image); });
            EXPECT_TRUE(drawingsOf(images, {"ColorMatch_bg"}).empty());
            const std::vector<const Image*> evening =
                drawingsOf(images, {"tutorial_evening", "tutorial_evening_tall"});
            ASSERT_EQ(evening.size(), 1U);
            EXPECT_FALSE(evening.front()->takesTouches());
            EXPECT_LT(layerIn(tutorial, *evening.front()), layerIn(tutorial, demo));
            const double cellHeight = std::floor((stageRect().height - TOP) / 2);
            std::vector<Bare> clear{
                {"the Next arrow", tutorial.nextArrow().stageBounds()},
                {"the Play button", tutorial.playButton().stageBounds()},
                {"the quit icon", QUIT_ICON},
            };
            for (int row = 0; row < ROWS; ++row) {
                for (int col = 0; col < COLS; ++col) {
                    const Point middle{col * CELL_WIDTH + CELL_WIDTH / 2,
                                       row * cellHeight + std::floor(cellHeight / 2) + TOP};
                    clear.emplace_back("cell " + std::to_string(row * COLS + col),
                                       Rect{middle.x - CARD / 2, middle.y - CARD / 2, CARD, CARD});
                }
            }
            for (const Card* card : demo.cards()) clear.push_back({"a card", card->stageBounds()});
            expectBare(evening, clear, ROOM);
        });
}

}  // namespace
}  // namespace velko::colormatch
