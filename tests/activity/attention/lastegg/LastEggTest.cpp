/*
 * Tests when an egg can be caught, how catches add up to levels and bonuses, and whether each
 * coop's eggs fall into the fox's basket. Some tests play with real eggs, through letAnEggDrop or
 * the scripted player; others emit UPDATE_SCORE themselves to reach a score without the eggs.
 */
#include "activity/attention/lastegg/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/attention/lastegg/HungryFox.h"
#include "engine/display/Image.h"

namespace velko::lastegg {
namespace {

class LastEggTest : public GameFixture<Game> {
protected:
    LastEggTest() : GameFixture({.game = "LastEgg"}) { player->startPlay(); }

    /// Until an egg has left its ramp, with the fox in the other row and a finger down on the right coop.
    void letAnEggDrop() {
        const auto hasEggs = [](const Ptr<CoopLane>& lane) { return !lane->eggs().empty(); };
        // With eggs in just one lane, no other egg can change the score meanwhile.
        driver.waitUntil([&] { return std::ranges::count_if(game.lanes(), hasEggs) == 1; });
        const auto found = std::ranges::find_if(game.lanes(), hasEggs);
        const CoopLane& lane = **found;
        // Two lanes on, wrapping past the last, is a coop in the other row.
        driver.tap(
            Player::nestOf(*game.lanes().at((found - game.lanes().begin() + 2) % CoopLane::NUM_LANES)));
        // Keeps hold of the egg, so that its leaving shows as a change at the front of the lane.
        const Ptr<Node> egg = lane.eggs().front();
        // The fox goes to the coop only when the finger lifts, so the caller chooses that moment
        // with driver.up().
        driver.down(Player::nestOf(lane));
        driver.waitUntil([&] { return lane.eggs().empty() || lane.eggs().front() != egg; });
    }
    void catchUpTo(int score) {
        player->playUntil([&] { return activity.score() >= score; });
    }
};

TEST_F(LastEggTest, AnEggIsCaughtOnlyInTheTwoFramesAfterItLeavesTheRamp) {
    letAnEggDrop();
    // Lifted at once, the finger still brings the fox in time.
    driver.up();
    driver.wait(0.1s);
    EXPECT_EQ(activity.score(), 5);

    letAnEggDrop();
    // A tenth of a second is too long: the egg is lost and costs 1 of the 5 points.
    driver.wait(0.1s);
    driver.up();
    driver.waitForText("-1", 1.2s);
    EXPECT_EQ(activity.score(), 4);
}

TEST_F(LastEggTest, TheTenthCatchPausesThePlayAndRaisesTheLevel) {
    // Ten catches of 5 points each.
    catchUpTo(50);
    EXPECT_FALSE(game.isPlaying());
    driver.wait(1.2s);
    EXPECT_FALSE(game.isPlaying());
    // The level's bonus of 20 has been added to the 50.
    EXPECT_THAT(driver.texts(), testing::IsSupersetOf({"LEVEL  2", "SCORE  70"}));
    // The pause thus ends between 1.2 and 1.6 seconds after the tenth catch.
    driver.wait(0.4s);
    EXPECT_TRUE(game.isPlaying());
}

TEST_F(LastEggTest, TheLevelStaysAtTenAndStillEarnsItsBonus) {
    for (int egg = 0; egg < 110; ++egg) {
        game.emit(UPDATE_SCORE, {SUCCESS});
        // Gives each tenth catch time to raise the level and pay its bonus before the next one
        // comes.
        if (egg % 10 == 9) driver.wait(0.6s);
    }
    EXPECT_EQ(activity.level(), 10);
    // Eleven rounds of ten catches pay 50 + 20 each. Nine of them lead from level 1 to 10; the
    // last two still earn the bonus.
    EXPECT_EQ(activity.score(), 11 * 70);
}

TEST_F(LastEggTest, ATenthCatchJustBeforeTheTimeOutStartsNoLevelUnderTheCurtain) {
    catchUpTo(45);
    // Holds the score at 45 while the clock runs down to its last second.
    game.stop();
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 180s);
    game.emit(UPDATE_SCORE, {SUCCESS});
    driver.wait(2.5s);
    EXPECT_FALSE(game.isPlaying());
    player->playToTheEnd();
    // The tenth catch and its bonus still count, 45 + 5 + 20, though no new level starts.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(70));
}

// The coops stand in from the screen's sides and the fox's places follow them: at each coop, at either
// height, its eggs leave the ramp over the mouth of his basket and drop into it.
TEST(LastEggCoops, EachCoopsEggsLeaveTheRampOverTheFoxsBasketAndAreCaught) {
    inPlayAtEachHeight<Game>("LastEgg", [](Driver& driver, Game& game, double height) {
        const HungryFox& fox = *driver.find<HungryFox>();
        const Image* basket = nullptr;
        for (const Ptr<Node>& part : fox.children()) {
            const auto* image = dynamic_cast<const Image*>(part.get());
            if (image && image->texture() == texture("hungry_fox_back")) basket = image;
        }
        // Ends only this height's run if the basket's picture is not found.
        ASSERT_NE(basket, nullptr);
        for (const Ptr<CoopLane>& lane : game.lanes()) {
            SCOPED_TRACE(testing::Message()
                         << "coop at " << lane->x() << ", " << lane->y() << ", " << height);
            driver.tap(Player::nestOf(*lane));
            ASSERT_EQ(&game.foxLane(), lane.get());
            driver.waitUntil([&lane] { return !lane->eggs().empty(); }, 20s);
            // The egg's place is needed after the lane has let go of it, hence the pointer of our
            // own.
            const Ptr<Node> egg = lane->eggs().front();
            driver.waitUntil([&] { return lane->eggs().empty() || lane->eggs().front() != egg; }, 5s);
            const Point offRamp = egg->parent()->toStage(egg->position());
            const Rect mouth = basket->stageBounds();
            EXPECT_GE(offRamp.x, mouth.x);
            EXPECT_LE(offRamp.x, mouth.right());
            // Across, the egg must be within the basket's width; in height, within 32 of the fox's
            // own position.
            EXPECT_NEAR(offRamp.y, fox.parent()->toStage(fox.position()).y, 32);
            driver.wait(0.2s);
            // Once caught, the egg has become part of the fox's node.
            EXPECT_TRUE(fox.contains(*egg));
        }
    });
}

}  // namespace
}  // namespace velko::lastegg
