#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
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

// On a tall screen the strip of cloth below the board's wooden body carries a row of sweets along its whole
// length, each eighth of it holding one, and none of them is near the black of the stones a child pushes off.
TEST(CandyPoolTutorial, TheStripBelowTheBoardCarriesARowOfSweetsAlongItsLength) {
    inEachTutorialScene<Game>(
        "CandyPool", {1}, [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            const Image* sweets = sceneryNamed(driver, tutorial, "tutorial_sweets");
            ASSERT_NE(sweets, nullptr);
            const Rect body = demo.frame().stageBounds();
            const Rect strip{body.x, body.bottom(), body.width, stageRect().height - body.bottom()};
            if (strip.height < 40) return;
            constexpr Color BLACK_STONE = 0x2B2E36;
            constexpr int STRETCHES = 8;
            std::vector<bool> carries(STRETCHES);
            int dark = 0;
            for (double y = strip.y + 1; y < strip.bottom(); y += 2) {
                for (double x = strip.x + 1; x < strip.right(); x += 2) {
                    const Rgba pixel = pixelOnStage(*sweets, {x, y});
                    if (pixel.alpha < 230) continue;
                    carries[static_cast<std::size_t>((x - strip.x) / strip.width * STRETCHES)] = true;
                    dark += colourDistance(shadeOf(pixel).color, BLACK_STONE) < 20;
                }
            }
            EXPECT_THAT(carries, testing::Each(true)) << "eighths of the strip that carry a sweet";
            EXPECT_EQ(dark, 0) << "points near a black stone's colour";
        });
}

// The planks of the board's rim lie on the bare paper between its edge and its lines, in the first scene and
// so in play, at either height: none of their grain lies behind the grid, where the stones lie and slide and
// the lines must read crisp, and they are in no colour of a stone, white, black, grey or its red ring.
TEST(CandyPoolBoard, TheRimsPlanksLieOnTheBarePaperOutsideTheGridInNoColourOfAStone) {
    inEachTutorialScene<Game>(
        "CandyPool", {1}, [](Driver& driver, const BaseInstruction&, const Game& demo, int, double) {
            const Texture planks = texture("board_grain");
            const std::vector<Image*> images = driver.findAll<Image>();
            const auto found = std::ranges::find_if(images, [&](const Image* image) {
                return demo.contains(*image) && image->texture() == planks;
            });
            ASSERT_NE(found, images.end());
            const Image& rim = **found;
            EXPECT_TRUE(rim.showing());
            EXPECT_FALSE(rim.touchable());
            // The grid from its first line to its last, and twice the width of a line round it.
            const Point first = Game::pointOf({1, 1});
            const Point last = Game::pointOf({demo.cols() - 1, demo.rows() - 1});
            const Rect grid = Rect{first, Size{last.x - first.x, last.y - first.y}}.inflated(4);
            const Rect paper{Game::pointOf({0, 0}), Size{demo.cols() * TILE_SIZE, demo.rows() * TILE_SIZE}};
            int behind = 0;
            int rimPoints = 0;
            int planked = 0;
            for (double y = paper.y + 1; y < paper.bottom(); y += 3) {
                for (double x = paper.x + 1; x < paper.right(); x += 3) {
                    const double alpha = alphaOnStage(rim, {x, y});
                    if (grid.contains(Point{x, y})) {
                        behind += alpha > 0.02;
                    } else if (!paper.inflated(-30).contains(Point{x, y})) {
                        ++rimPoints;
                        planked += alpha > 0.9;
                    }
                }
            }
            EXPECT_EQ(behind, 0) << "points of grain behind the grid";
            EXPECT_GT(planked, rimPoints * 9 / 10) << "of " << rimPoints << " points round the board's edge";
            const std::vector<Color> stones{0xF1EEE6, 0x2B2E36, 0x9A948C, 0xD9342B};
            for (const int near : pointsNear(planks, stones, 20)) EXPECT_EQ(near, 0);
            // The measure sees each stone's own colour in its picture.
            EXPECT_GT(pointsNear(texture("dol_white"), stones, 20)[0], 0);
            EXPECT_GT(pointsNear(texture("dol_black"), stones, 20)[1], 0);
            EXPECT_GT(pointsNear(texture("dol_stone"), stones, 20)[3], 0);
        });
}

// The bowl of gumdrops that stands in the play's margins and on the title holds nothing a child could take
// for a stone: no point of it is near the white, black or grey of a stone, nor the red of a fixed stone's
// ring.
TEST(CandyPoolMargins, TheBowlOfGumdropsIsInNoColourOfAStone) {
    inEachTutorialScene<Game>("CandyPool", {1},
                              [](Driver&, const BaseInstruction&, const Game&, int, double) {
                                  const std::vector<Color> stones{0xF1EEE6, 0x2B2E36, 0x9A948C, 0xD9342B};
                                  EXPECT_THAT(pointsNear(texture("dish"), stones, 20), testing::Each(0))
                                      << "points near white, black, grey and red";
                              });
}

}  // namespace
}  // namespace velko::candypool
