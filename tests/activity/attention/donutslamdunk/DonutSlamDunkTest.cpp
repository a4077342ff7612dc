/*
 * Checks the swinging donut first as a bare simulation, then inside the game. The simulation tests
 * build a Swing from a layout and step it frame by frame, sometimes placing the donut by hand to
 * force a rare case. The game tests let the scripted player cut for a wanted outcome and follow
 * score, level and the hands' place from try to try.
 */
#include "activity/attention/donutslamdunk/Game.h"

#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"

namespace velko::donutslamdunk {
namespace {

using enum Swing::Outcome;

constexpr double RADIUS = 60;

// The basket is 200 wide, so its middle is at 128 * column + 64, from 192 for column 1 to 1088 for
// column 8. Its top is nine tenths of its height above the bottom edge: 0.9 * 190 = 171.
Swing::Layout layoutFor(int column, double height) {
    return {.stage = {1280, height},
            .basket = {128 * column - 36, height - 171, 200, 190},
            .donutRadius = RADIUS,
            .drop = Swing::dropFor(height, RADIUS)};
}

// Five seconds of frames, used both as the limit when searching for a catching cut and as the span
// watched for the highest point.
constexpr int FULL_SWING = 5 * FRAME_RATE;

TEST(DonutSlamDunkSwing, EveryColumnIsInReach) {
    for (const double height : {720, 960}) {
        for (int column = 1; column <= 8; ++column) {
            // Tries a cut after 0, 1, 2 and more frames. Reaching the limit means that no moment
            // in the span catches.
            int frames = 0;
            while (frames < FULL_SWING && outcomeOfCut(layoutFor(column, height), frames) != caught) ++frames;
            EXPECT_LT(frames, FULL_SWING) << "column " << column << " at " << height;
        }
    }
}

// The swing hangs lower than the top edge; how it swings, how far and how fast, is the same as from there,
// but for the rounding of the world's single precision.
TEST(DonutSlamDunkSwing, HangingLowerMovesTheSwingAndNothingElse) {
    for (const double height : {720, 960}) {
        Swing::Layout layout = layoutFor(4, height);
        Swing lowered(layout);
        layout.drop = 0;
        Swing fromTheTop(layout);
        // Also shows that the swing kept its own layout when the drop was set to 0 above. With
        // equal drops the comparison would prove nothing.
        ASSERT_GT(lowered.layout().drop, 0);
        double apart = 0;
        for (int frame = 0; frame < 90 * FRAME_RATE; ++frame) {
            lowered.step();
            fromTheTop.step();
            const Point moved = fromTheTop.donut().position() + Point{0, lowered.layout().drop};
            apart = std::max(apart, (lowered.donut().position() - moved).length());
        }
        EXPECT_LT(apart, 0.5) << "at " << height;
    }
}

TEST(DonutSlamDunkSwing, TheDonutSwingsAsHighAtTheEndOfAPlayAsAtItsStart) {
    Swing swing(layoutFor(1, 720));
    // Heights grow downwards, so the highest point is the smallest y, and the search starts from
    // the bottom edge.
    double highest = swing.layout().stage.height;
    const double start = swing.donut().position().y;
    for (int frame = 0; frame < 90 * FRAME_RATE; ++frame) swing.step();
    for (int frame = 0; frame < FULL_SWING; ++frame) {
        swing.step();
        highest = std::min(highest, swing.donut().position().y);
    }
    EXPECT_NEAR(highest, start, 3);
}

TEST(DonutSlamDunkSwing, ADonutThatCrossesTheCatchBoxWithinAFrameIsCaught) {
    Swing swing(layoutFor(4, 720));
    // The rope must be cut first, or it would still hold the donut.
    swing.cut();
    // Starts 10 below the basket's top edge and falls at 1200 a second, so the single step has to
    // notice the catch on the way.
    swing.donut().setPosition(swing.layout().basket.at(TOP_CENTER) + Point{0, 10});
    swing.donut().setVelocity({0, 1200});
    EXPECT_EQ(swing.step(), caught);
}

TEST(DonutSlamDunkSwing, ADonutWedgedBetweenHandAndWallIsAMiss) {
    Swing swing(layoutFor(1, 720));
    swing.cut();
    swing.donut().setPosition({70, 490});
    // The limit of ten seconds turns a donut that stays wedged undecided into a failure instead of
    // an endless loop.
    int frames = 0;
    while (swing.step() == open) ASSERT_LT(++frames, 10 * FRAME_RATE);
    // The loop's last step already gave the outcome, so this further step shows that it stays the
    // same.
    EXPECT_EQ(swing.step(), missed);
    // 549 is the basket's top, 720 - 171: the miss is called although the donut never fell past
    // it.
    EXPECT_LT(swing.donut().position().y, 549);
}

// At the top of its swing the donut stays clear of the dashboard's row, and it swings down past the middle of
// the screen, over the hands that stand on the bottom edge as ever.
TEST(DonutSlamDunkLayout, TheSwingStaysBelowTheDashboardAndFillsTheScreenDownToTheHands) {
    inPlayAtEachHeight<Game>("DonutSlamDunk", [](Driver& driver, Game& game, double height) {
        driver.waitUntil([&] { return game.isPlaying(); });
        const Swing::Layout& layout = game.swing().layout();
        EXPECT_DOUBLE_EQ(layout.basket.y, height - 0.9 * layout.basket.height);
        // A separate swing with the game's layout is stepped here, so 90 seconds pass without
        // moving the game's own donut.
        Swing swing(layout);
        double top = height;
        double bottom = 0;
        for (int frame = 0; frame < 90 * FRAME_RATE; ++frame) {
            swing.step();
            top = std::min(top, swing.donut().position().y - layout.donutRadius);
            bottom = std::max(bottom, swing.donut().position().y + layout.donutRadius);
        }
        EXPECT_GE(top, DASHBOARD_ROW);
        EXPECT_GT(bottom, height / 2);
        EXPECT_LT(bottom, layout.basket.y);
    });
}

class DonutSlamDunkTest : public GameFixture<Game> {
protected:
    DonutSlamDunkTest() : GameFixture({.game = "DonutSlamDunk"}) { player->startPlay(); }

    /// Returns where the hands stood.
    double tryFor(Swing::Outcome outcome) {
        driver.waitUntil([this] { return game.isPlaying(); });
        Player(driver).cutFor(outcome, game);
        driver.waitUntil([this] { return !game.isPlaying(); });
        // Read as soon as the try ends, before the next one moves the hands.
        return game.swing().layout().basket.center().x;
    }
};

TEST_F(DonutSlamDunkTest, OnlyCatchesRaiseTheLevelAndTheColumnsComeRound) {
    std::vector<double> places{tryFor(missed)};
    EXPECT_TRUE(driver.sees("-2"));
    // The miss shows -2, but the score does not fall below 0.
    EXPECT_EQ(activity.score(), 0);
    for (const auto outcome : {caught, caught, missed, missed, missed, missed, missed, missed})
        places.push_back(tryFor(outcome));
    // Two catches give 20 and the six misses after them take 12.
    EXPECT_EQ(activity.score(), 8);
    EXPECT_EQ(activity.level(), 3);
    // Nine tries visit the eight columns once each, and the ninth is back at the first.
    EXPECT_THAT(std::set(places.begin(), places.end()),
                testing::ElementsAre(192, 320, 448, 576, 704, 832, 960, 1088));
    EXPECT_EQ(places.back(), places.front());
}

TEST_F(DonutSlamDunkTest, ADonutInFlightWhenTheTimeRunsOutStillCounts) {
    driver.wait(89.8s);
    driver.tap(stageCenter());
    const Swing& swing = game.swing();
    // From rest 300 above the basket, the fall outlasts the 0.2 seconds left, so the time runs out
    // with the donut in the air.
    swing.donut().setPosition(swing.layout().basket.at(TOP_CENTER) - Point{0, 300});
    swing.donut().setVelocity({});
    driver.wait(0.5s);
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
    EXPECT_EQ(activity.score(), 0);
    player->playToTheEnd();
    // The catch came after the clock stopped, yet its 10 points are in the recorded score.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(10));
}

}  // namespace
}  // namespace velko::donutslamdunk
