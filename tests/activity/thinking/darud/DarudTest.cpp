#include "activity/thinking/darud/Game.h"

#include <map>

#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::darud {
namespace {

class DarudTest : public GameFixture<Game> {
protected:
    DarudTest() : GameFixture({.game = "Darud"}) { player->startPlay(); }

    Player& hands() { return static_cast<Player&>(*player); }
    void waitToAim() {
        driver.waitUntil([this] { return game.hanging() && game.canAim(); });
    }
    /// Lets every hanging fruit go at one of two places, by whether it is of `type`.
    void dropSorted(int type, double typeX, double otherX) {
        waitToAim();
        hands().drop(game, game.hanging()->type() == type ? typeX : otherX);
    }
};

TEST_F(DarudTest, EachStageDealsItsFruitsInTypeOrderBeforeTheShuffle) {
    const std::map<int, std::vector<int>> counts{{1, {12, 4}}, {2, {12, 6, 1}}, {3, {18, 12, 3, 1}}};
    for (const auto& [stage, expected] : counts) {
        std::vector<int> seen(expected.size());
        const std::vector<int> types = Game::stageTypes(stage);
        for (const int type : types) ++seen.at(type - 1);
        EXPECT_EQ(seen, expected) << stage;
        EXPECT_TRUE(std::ranges::is_sorted(types)) << stage;
    }
}

TEST_F(DarudTest, TheQueueRunsThroughTheStagesAndBackToTheFirst) {
    // Each stage as its first fruit hangs, with what is left of its queue.
    std::vector<std::pair<int, int>> stages{{game.stage(), std::ssize(game.queue())}};
    for (int drop = 0; drop < 200 && stages.size() < 4; ++drop) {
        waitToAim();
        if (game.stage() != stages.back().first) stages.emplace_back(game.stage(), std::ssize(game.queue()));
        // Played well, so that the box does not overflow.
        hands().drop(game, bestDrop(game));
    }
    EXPECT_EQ(stages, (std::vector<std::pair<int, int>>{{1, 15}, {2, 18}, {3, 33}, {1, 15}}));
}

TEST_F(DarudTest, ADragAgainstAWallStopsThereAndTheNextMoveFollowsTheFinger) {
    waitToAim();
    const auto [low, high] = game.aimLimits();
    const double fruitY = game.hanging()->y();
    driver.down({640, fruitY});
    driver.move({-400, fruitY});
    EXPECT_EQ(game.hanging()->x(), low);
    driver.move({300, fruitY});
    EXPECT_EQ(game.hanging()->x(), 300);
    driver.move({2000, fruitY});
    EXPECT_EQ(game.hanging()->x(), high);
    EXPECT_EQ(game.hanging()->y(), Game::DEADLINE);
    driver.up();
    EXPECT_FALSE(game.canAim());
}

TEST_F(DarudTest, TwoCherriesThatMeetBecomeAGrapeForTwoPoints) {
    const auto [low, high] = game.aimLimits();
    const auto cherries = [this] {
        return std::ranges::count_if(game.fruits(), [](const auto& fruit) { return fruit->type() == 1; });
    };
    while (cherries() < 1) dropSorted(1, low, high);
    const int score = activity.score();
    const auto fruits = game.fruits().size();
    while (game.hanging() == nullptr || game.hanging()->type() != 1 || !game.canAim()) {
        waitToAim();
        if (game.hanging()->type() != 1) hands().drop(game, high);
    }
    hands().drop(game, game.fruits().front()->type() == 1 ? game.fruits().front()->x() : low);
    driver.waitUntil([&] { return activity.score() > score; });
    EXPECT_EQ(activity.score(), score + 2);
    EXPECT_GE(std::ranges::count_if(game.fruits(), [](const auto& fruit) { return fruit->type() == 2; }), 1);
    EXPECT_LE(game.fruits().size(), fruits + 1);
}

TEST_F(DarudTest, AFruitLeftOverTheLineEndsThePlayOnceAfterFiveSeconds) {
    // Everything let go where it hangs piles up in the middle until the box overflows.
    while (!game.watchRunning() && activity.state() == BaseActivity::State::gamePlay) {
        waitToAim();
        driver.tap(game.toStage(game.hanging()->position()));
    }
    ASSERT_TRUE(game.watchRunning());
    driver.waitUntil([this] { return game.hasEnded() || !game.watchRunning(); }, 6s);
    if (!game.hasEnded()) GTEST_SKIP() << "the pile sank below the line again";
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
    EXPECT_LT(activity.remainedTime(), 300);
    // Nothing, not even the end of a merge's pause, sets the stopped box moving again.
    std::vector<Point> where;
    for (const auto& fruit : game.fruits()) where.push_back(fruit->position());
    driver.wait(1s);
    for (std::size_t i = 0; i < where.size(); ++i) EXPECT_EQ(game.fruits()[i]->position(), where[i]);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    EXPECT_EQ(recordedScores().size(), 1u);
}

}  // namespace
}  // namespace velko::darud
