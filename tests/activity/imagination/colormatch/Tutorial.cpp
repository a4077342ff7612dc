#include <string>
#include <utility>
#include <vector>

#include "activity/Colours.h"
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

// The colours the child tells apart are the bodies of the friends: the evening's lights, lupins and meadow
// are pinks, lilacs and plums, of none of the bodies' colours. Its moon and stars are a pale night's white,
// and keep to the gaps as above, so white is not asked of them.
TEST(ColorMatchTutorial, TheEveningIsOfNoBodysColour) {
    // The bodies of black, blue, green, orange, red and yellow.
    constexpr Color BODIES[] = {0x4A4A58, 0x2F7FE6, 0x7CC83A, 0xFF8A1F, 0xE8383D, 0xFFD42A};
    constexpr double NEAR = 20;
    inTutorialAtEachHeight(
        "ColorMatch", 1, [&](Driver& driver, const BaseInstruction& tutorial, double height) {
            const char* name = height < TALL_HEIGHT ? "tutorial_evening" : "tutorial_evening_tall";
            const Image* evening = sceneryNamed(driver, tutorial, name);
            ASSERT_NE(evening, nullptr) << name;
            const std::vector<int> alike = pointsNear(evening->texture(), BODIES, NEAR);
            for (std::size_t i = 0; i < alike.size(); ++i) EXPECT_EQ(alike[i], 0) << name << ", body " << i;
        });
}

}  // namespace
}  // namespace velko::colormatch
