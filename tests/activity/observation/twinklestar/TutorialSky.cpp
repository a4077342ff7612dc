#include <array>
#include <string>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/observation/twinklestar/Game.h"
#include "activity/observation/twinklestar/Star.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::twinklestar {
namespace {

/// Points along a star's way from a corner to its cell, in the sky's space.
constexpr int STEPS = 24;

const Image* skyOf(Driver& driver, const BaseInstruction& tutorial, double height) {
    return sceneryNamed(driver, tutorial, height < TALL_HEIGHT ? "tutorial_sky_short" : "tutorial_sky_tall");
}

/// Every place on the stage where a star of the demo lies or passes: each cell, and the way to it from each
/// corner off the sky that stars come in from and fly out to, as the box that a turning star takes.
std::vector<Bare> waysOfTheStars(const Game& demo) {
    const double side = Star::TILE_SIZE * demo.scaleX() * std::sqrt(2.0);
    const double past = Star::TILE_SIZE;
    const std::array<Point, 4> corners{Point{-past, -past}, Point{stageRect().width + past, -past},
                                       Point{-past, scaledHeight() + past},
                                       Point{stageRect().width + past, scaledHeight() + past}};
    std::vector<Bare> ways;
    for (int row = 0; row < Game::ROWS; ++row) {
        for (int col = 0; col < Game::COLS; ++col) {
            const Point cell = demo.cellCenter(row, col);
            for (const Point corner : corners) {
                for (int step = 0; step <= STEPS; ++step) {
                    const Point at =
                        demo.toStage(corner + (cell - corner) * (static_cast<double>(step) / STEPS));
                    ways.push_back(
                        {"a star's way to cell " + std::to_string(row) + ", " + std::to_string(col),
                         Rect::around(at, {side, side})});
                }
            }
        }
    }
    return ways;
}

// The moon, the rocket and the tall screen's astronaut on his ridge round the lesson's sky lie behind the
// demo and take no touch, and leave bare every cell and every way that a star takes in from a corner or out
// to it, and the tutorial's controls.
TEST(TwinkleStarTutorial, ItsSceneryKeepsOffTheStarsWaysAndTheControls) {
    inEachTutorialScene<Game>(
        "TwinkleStar", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* sky = skyOf(driver, tutorial, height);
            ASSERT_NE(sky, nullptr);
            expectBare(*sky, tutorialControls(tutorial), 8);
            expectBare(*sky, waysOfTheStars(demo));
        });
}

/// Closer than this, the eye takes two colours for one.
constexpr double SAME_COLOUR = 20;

// The child tells the stars apart by their colours too: nothing of the moon, the rocket and the astronaut is
// in a colour that a star takes.
TEST(TwinkleStarTutorial, ItsSceneryIsInNoColourOfAStar) {
    inTutorialAtEachHeight("TwinkleStar", 1,
                           [](Driver& driver, const BaseInstruction& tutorial, double height) {
                               const Image* sky = skyOf(driver, tutorial, height);
                               ASSERT_NE(sky, nullptr);
                               const std::vector<int> alike = pointsNear(sky->texture(), COLORS, SAME_COLOUR);
                               for (std::size_t i = 0; i < COLORS.size(); ++i)
                                   EXPECT_EQ(alike[i], 0) << std::hex << COLORS[i];
                           });
}

}  // namespace
}  // namespace velko::twinklestar
