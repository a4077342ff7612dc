/*
 * Checks DuDuvuziDuzi's scoring and its course of play. The points rule is tested directly; the
 * other tests share a started game, wait until the condor is to be found, touch at a chosen
 * distance from it and follow the level, trial and score.
 */
#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::duduvuziduzi {
namespace {

// Each five units begun cost a point: 6 units off begin a second five and give 8, 46 begin a tenth
// and give 0. Farther off it stays at 0 and never goes negative.
TEST(DuDuvuziDuziPoints, FallByOneForEveryFiveUnitsOffAndEndBelowFifty) {
    struct Case {
        double distance;
        int points;
    };
    for (const auto& [distance, points] : std::vector<Case>{
             {0, 10}, {1, 9}, {5, 9}, {6, 8}, {41, 1}, {45, 1}, {46, 0}, {49, 0}, {50, 0}, {200, 0}}) {
        EXPECT_EQ(Game::pointsFor(distance), points) << distance;
    }
}

class DuDuvuziDuziTest : public GameFixture<Game> {
protected:
    DuDuvuziDuziTest() : GameFixture({.game = "DuDuvuziDuzi"}) { player->startPlay(); }

    // The state alone is not enough: the game must take touches too, or the tap would be lost.
    void waitForTheTouch() {
        driver.waitUntil([this] { return game.state() == Game::State::selectBird && game.takesTouches(); });
    }
    // The distance is measured to the right in the game's own space, then turned into stage units
    // for the tap.
    void touchOff(double distance) { driver.tap(game.toStage(game.condorPosition() + Point{distance, 0})); }
};

TEST_F(DuDuvuziDuziTest, AnExactTouchScoresItsPointsAndTheLevelsTen) {
    // Touches while the condor shows do nothing.
    driver.wait(1.6s);
    touchOff(0);
    EXPECT_EQ(game.state(), Game::State::show);
    waitForTheTouch();
    touchOff(0);
    driver.waitUntil([this] { return activity.level() == 2; }, 5s);
    // 10 points for the exact touch and 10 for the level.
    EXPECT_EQ(activity.score(), 20);
}

TEST_F(DuDuvuziDuziTest, ANearMissOfNoPointsSoundsWrongAndCostsATrial) {
    waitForTheTouch();
    // Empties the record, so that the counts below cover this touch alone.
    driver.sounds();
    touchOff(47);
    const auto sounds = driver.sounds();
    EXPECT_EQ(std::ranges::count(sounds, std::string("space_beep_3")), 1);
    EXPECT_EQ(std::ranges::count(sounds, std::string("fast_gliss_up")), 0);
    driver.waitUntil([this] { return activity.trial() == 2; }, 5s);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(activity.level(), 1);
}

TEST_F(DuDuvuziDuziTest, TheThirdFailureEndsThePlayOnThreeOfThree) {
    for (int failure = 0; failure < 3; ++failure) {
        waitForTheTouch();
        touchOff(100);
        // The trial runs 2, 3, 4, one past the last, while the dashboard still reads 3 / 3.
        driver.waitUntil([this, failure] { return activity.trial() == failure + 2; }, 5s);
    }
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
    EXPECT_TRUE(driver.sees("TRIAL  3 / 3"));
}

TEST_F(DuDuvuziDuziTest, AFadedRingTakesNoTouches) {
    // Level 3 is the first with a symbol.
    for (int level = 1; level < 3; ++level) {
        waitForTheTouch();
        touchOff(0);
        driver.waitUntil([this, level] { return activity.level() == level + 1; }, 5s);
    }
    waitForTheTouch();
    touchOff(0);
    driver.waitUntil([this] { return game.ringShows() && game.takesTouches(); }, 5s);
    // Kept as a copy, since the same button is wanted again after the level has changed.
    const std::string symbol = *game.currentSymbol();
    driver.tap(game.ringButton(symbol));
    driver.waitUntil([this] { return activity.level() == 4; }, 5s);
    // Three levels at 20 each; picking the symbol on level 3 adds nothing beyond that.
    EXPECT_EQ(activity.score(), 60);
    // When the next condor is to be found, a touch where the ring stood reaches the field.
    waitForTheTouch();
    driver.tap(game.ringButton(symbol).stageBounds().center());
    // Leaving selectBird shows that the field took the touch, not the faded button.
    EXPECT_NE(game.state(), Game::State::selectBird);
}

}  // namespace
}  // namespace velko::duduvuziduzi
