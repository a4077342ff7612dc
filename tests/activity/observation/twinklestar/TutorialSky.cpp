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

/// The stage box that a turning star takes at `at`, a point of the demo's sky.
Rect turningBox(const Game& demo, Point at) {
    const double side = Star::TILE_SIZE * demo.scaleX() * std::sqrt(2.0);
    return Rect::around(demo.toStage(at), {side, side});
}

/// The corners off the sky that stars come in from and fly out to, in the sky's space.
std::array<Point, 4> cornersOfTheSky() {
    const double past = Star::TILE_SIZE;
    return {Point{-past, -past}, Point{stageRect().width + past, -past}, Point{-past, scaledHeight() + past},
            Point{stageRect().width + past, scaledHeight() + past}};
}

/// From this point of its way on, a star coming in is nearly whole and about to settle, and one going out has
/// only just left its cell.
constexpr int LAST_FIFTH = STEPS * 4 / 5;

/// Every place on the stage where a star of the demo settles and waits for the tap, and the last fifth of its
/// way there from each corner, as the box that a turning star takes.
std::vector<Bare> whereTheStarsSettle(const Game& demo) {
    std::vector<Bare> places;
    for (int row = 0; row < Game::ROWS; ++row) {
        for (int col = 0; col < Game::COLS; ++col) {
            const Point cell = demo.cellCenter(row, col);
            const std::string name = std::to_string(row) + ", " + std::to_string(col);
            places.push_back({"cell " + name, turningBox(demo, cell)});
            for (const Point corner : cornersOfTheSky()) {
                for (int step = LAST_FIFTH; step < STEPS; ++step)
                    places.push_back({"the end of a star's way to cell " + name,
                                      turningBox(demo, corner + (cell - corner) * (double(step) / STEPS))});
            }
        }
    }
    return places;
}

// The moon, the rocket, the planets, the saucer and the astronaut's base round the lesson's sky lie behind
// the demo and take no touch. They leave bare every cell where a star settles, the end of every star's way in
// from a corner (and the start of its way out), and the tutorial's controls. Earlier on its way, while it
// fades in, a star may cross them: it is drawn over them, and they are in none of its colours.
TEST(TwinkleStarTutorial, ItsSceneryKeepsOffTheCellsAndTheControls) {
    inEachTutorialScene<Game>(
        "TwinkleStar", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* sky = skyOf(driver, tutorial, height);
            ASSERT_NE(sky, nullptr);
            expectBare(*sky, tutorialControls(tutorial), 8);
            expectBare(*sky, whereTheStarsSettle(demo));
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
