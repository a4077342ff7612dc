#include "activity/attention/lastegg/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::lastegg {
namespace {

class LastEggTest : public GameFixture<Game> {
protected:
    LastEggTest() : GameFixture({.game = "LastEgg"}) { player->startPlay(); }

    /// Until an egg has left its ramp, with the fox in the other row and a finger down on the right coop.
    void letAnEggDrop() {
        const auto hasEggs = [](const Ptr<CoopLane>& lane) { return !lane->eggs().empty(); };
        driver.waitUntil([&] { return std::ranges::count_if(game.lanes(), hasEggs) == 1; });
        const auto found = std::ranges::find_if(game.lanes(), hasEggs);
        const CoopLane& lane = **found;
        driver.tap(
            Player::nestOf(*game.lanes().at((found - game.lanes().begin() + 2) % CoopLane::NUM_LANES)));
        const Ptr<Node> egg = lane.eggs().front();
        driver.down(Player::nestOf(lane));
        driver.waitUntil([&] { return lane.eggs().empty() || lane.eggs().front() != egg; });
    }
    void catchUpTo(int score) {
        player->playUntil([&] { return activity.score() >= score; });
    }
};

TEST_F(LastEggTest, AnEggIsCaughtOnlyInTheTwoFramesAfterItLeavesTheRamp) {
    letAnEggDrop();
    driver.up();
    driver.wait(0.1s);
    EXPECT_EQ(activity.score(), 5);

    letAnEggDrop();
    driver.wait(0.1s);
    driver.up();
    driver.waitForText("-1", 1.2s);
    EXPECT_EQ(activity.score(), 4);
}

TEST_F(LastEggTest, TheTenthCatchPausesThePlayAndRaisesTheLevel) {
    catchUpTo(50);
    EXPECT_FALSE(game.isPlaying());
    driver.wait(1.2s);
    EXPECT_FALSE(game.isPlaying());
    EXPECT_THAT(driver.texts(), testing::IsSupersetOf({"LEVEL  2", "SCORE  70"}));
    driver.wait(0.4s);
    EXPECT_TRUE(game.isPlaying());
}

TEST_F(LastEggTest, TheLevelStaysAtTenAndStillEarnsItsBonus) {
    for (int egg = 0; egg < 110; ++egg) {
        game.emit(UPDATE_SCORE, {SUCCESS});
        if (egg % 10 == 9) driver.wait(0.6s);
    }
    EXPECT_EQ(activity.level(), 10);
    EXPECT_EQ(activity.score(), 11 * 70);
}

TEST_F(LastEggTest, ATenthCatchJustBeforeTheTimeOutStartsNoLevelUnderTheCurtain) {
    catchUpTo(45);
    game.stop();
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 180s);
    game.emit(UPDATE_SCORE, {SUCCESS});
    driver.wait(2.5s);
    EXPECT_FALSE(game.isPlaying());
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), testing::ElementsAre(70));
}

}  // namespace
}  // namespace velko::lastegg
