#include "activity/attention/bunnyhop/Game.h"

#include "activity/GameFixture.h"

namespace velko::bunnyhop {
namespace {

using testing::ElementsAre;

TEST(BunnyHopRow, NeverHasTwoDeadlyColumnsInARow) {
    for (int seed = 0; seed < 20; ++seed) {
        Random random(seed);
        const std::vector<Tile> row = makePillarSource(random);
        ASSERT_EQ(row.size(), 117);
        EXPECT_EQ(std::ranges::count(row, Tile::food), 7);
        EXPECT_EQ(std::ranges::count(row, Tile::fire), 4);
        for (std::size_t column = 0; column < row.size(); ++column) {
            EXPECT_FALSE(isDeadly(row[column]) && isDeadly(row[(column + 1) % row.size()])) << column;
        }
    }
}

class BunnyHopTest : public GameFixture<Game> {
protected:
    BunnyHopTest() : GameFixture({.game = "BunnyHop"}) { player->startPlay(); }

    void press(int columns) { driver.tap(game.hopButton(columns).stageBounds().center()); }
    void hop(std::initializer_list<int> hops) {
        for (const int columns : hops) {
            press(columns);
            driver.waitUntil([this] { return game.canHop(); });
        }
    }
    /// Until the clock's last second has only so long to run.
    void waitForTimeLeft(Seconds left) {
        driver.waitUntil([this] { return activity.remainedTime() == 1; });
        driver.wait(1s - left);
    }
};

TEST_F(BunnyHopTest, ADeadlyHopScoresAndNoPressCountsUntilTheBunnyStandsOnTheNextPillar) {
    press(2);
    for (int again = 0; again < 6; ++again) {
        driver.wait(0.1s);
        press(1);
    }
    driver.waitUntil([this] { return game.canHop(); });
    EXPECT_THAT(driver.texts(), testing::IsSupersetOf({"TRIAL  2 / 3", "TIME  20", "SCORE  20"}));
    EXPECT_EQ(game.tileAhead(0), Tile::simple);
    EXPECT_EQ(game.tileAhead(2), Tile::food);
}

TEST_F(BunnyHopTest, FoodAddsThreeSecondsAndFireEndsTheTrial) {
    hop({1, 2});
    driver.waitUntil([this] { return activity.remainedTime() == 18; });
    hop({2});
    EXPECT_EQ(activity.remainedTime(), 21);
    hop({2, 1});
    EXPECT_EQ(activity.trial(), 2);
    EXPECT_EQ(activity.score(), 80);
    EXPECT_EQ(driver.find<Bunny>()->alpha(), 1);
}

TEST_F(BunnyHopTest, ARespawnOntoFoodFeedsTheBunny) {
    while (game.tileAhead(1) != Tile::gap || game.tileAhead(2) != Tile::food) {
        hop({isDeadly(game.tileAhead(1)) ? 2 : 1});
    }
    hop({1});
    EXPECT_EQ(activity.remainedTime(), 23);
}

TEST_F(BunnyHopTest, ATimeOutDuringADeathCostsTwoTrialsAndTheLastHopStillCounts) {
    waitForTimeLeft(0.5s);
    hop({2});
    EXPECT_EQ(activity.trial(), 3);

    waitForTimeLeft(0.2s);
    press(1);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(30));

    player->startPlay();
    driver.waitUntil([this] { return game.canHop(); });
    EXPECT_EQ(game.tileAhead(2), Tile::gap) << "a replay starts with the lead-in again";
}

}  // namespace
}  // namespace velko::bunnyhop
