/*
 * Checks BunnyHop's row of columns, its rules in play and its title. The fixture starts a play
 * before each of its tests, which then hop by the game's own buttons and read the tiles, clock,
 * trial and score. Several of them count on the lead-in of a play: a gap at column 2 and food at
 * column 5, counted from the bunny's start.
 */
#include "activity/attention/bunnyhop/Game.h"

#include "activity/GameFixture.h"
#include "activity/attention/bunnyhop/Bunny.h"
#include "activity/attention/bunnyhop/Pillar.h"
#include "app/view/base/BaseTitle.h"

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
            // The row is read as a ring, so column 116 is checked against column 0 too.
            EXPECT_FALSE(isDeadly(row[column]) && isDeadly(row[(column + 1) % row.size()])) << column;
        }
    }
}

class BunnyHopTest : public GameFixture<Game> {
protected:
    BunnyHopTest() : GameFixture({.game = "BunnyHop"}) { player->startPlay(); }

    // Returns at once with the bunny still in the air; hop() is the one that waits for the landing
    // or the respawn.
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
        // Had one of these counted, the score would be above 20 and the food no longer two columns
        // ahead.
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
    // Ten points a column, the hop into the fire included: 1 + 2 + 2 + 2 + 1 columns make 80.
    EXPECT_EQ(activity.score(), 80);
    EXPECT_EQ(driver.find<Bunny>()->alpha(), 1);
}

TEST_F(BunnyHopTest, ARespawnOntoFoodFeedsTheBunny) {
    while (game.tileAhead(1) != Tile::gap || game.tileAhead(2) != Tile::food) {
        // With no two deadly columns in a row, a long hop over a deadly one lands safely.
        hop({isDeadly(game.tileAhead(1)) ? 2 : 1});
    }
    hop({1});
    // The new trial's clock starts from 20, and the food under the respawned bunny adds 3.
    EXPECT_EQ(activity.remainedTime(), 23);
}

TEST_F(BunnyHopTest, ATimeOutDuringADeathCostsTwoTrialsAndTheLastHopStillCounts) {
    waitForTimeLeft(0.5s);
    hop({2});
    // The gap takes one trial and the clock, running out before the bunny is back, takes the next.
    EXPECT_EQ(activity.trial(), 3);

    waitForTimeLeft(0.2s);
    press(1);
    player->playToTheEnd();
    // The two-column hop gave 20, and the one still in the air at the end gives 10.
    EXPECT_THAT(recordedScores(), ElementsAre(30));

    player->startPlay();
    driver.waitUntil([this] { return game.canHop(); });
    EXPECT_EQ(game.tileAhead(2), Tile::gap) << "a replay starts with the lead-in again";
}

// The title's bunny stands at full size a quarter of the way across, its feet on the band, on the top of a
// stump.
TEST(BunnyHopTitle, TheBunnyStandsAtFullSizeOnTheBandAQuarterAcross) {
    inTitleAtEachHeight("BunnyHop", [&](Driver& driver, double) {
        const Node& title = *driver.find<BaseTitle>();
        const Bunny* bunny = driver.findIn<Bunny>(title);
        ASSERT_NE(bunny, nullptr);
        const Point feet = bunny->parent()->toStage(bunny->position());
        EXPECT_NEAR(feet.x, 320, 0.01);
        EXPECT_NEAR(feet.y, scaledHeight() / 4.0, 0.01);
        EXPECT_NEAR(bunny->stageBounds().height, bunny->height(), 0.01);
        const Pillar* under = nullptr;
        for (const Pillar* pillar : driver.findAll<Pillar>()) {
            const Rect bounds = pillar->stageBounds();
            if (title.contains(*pillar) && bounds.x < feet.x && bounds.right() > feet.x) under = pillar;
        }
        ASSERT_NE(under, nullptr);
        // The feet stand 28 below the top edge of the pillar's picture, as y grows downwards.
        EXPECT_NEAR(under->stageBounds().y, feet.y - 28, 1);
    });
}

}  // namespace
}  // namespace velko::bunnyhop
