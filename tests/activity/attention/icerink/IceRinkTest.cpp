#include "activity/attention/icerink/Game.h"

#include "Puzzle.h"
#include "activity/GameFixture.h"

namespace velko::icerink {
namespace {

using enum Direction;
using testing::ElementsAre;

TEST(IceRinkRules, PenguinsPassOverHolesAndStopAtEachOtherAndAtTheEdge) {
    Rink rink(R"({"perfect": 1, "rows": 1, "cols": 5, "walls": [], "floors": [[0,2], [0,3]],
                  "holes": [[0,1]], "penguins": [[0,0], [0,4]]})");
    EXPECT_FALSE(rink.step(0, left));
    while (rink.step(0, right)) continue;
    EXPECT_THAT(rink.penguins(), ElementsAre(Cell{3, 0}, Cell{4, 0}));
    EXPECT_FALSE(rink.isSolved());
    while (rink.step(0, left)) continue;
    while (rink.step(1, left)) continue;
    EXPECT_TRUE(rink.isSolved());
}

TEST(IceRinkRules, ACellOutsideTheGridIsRefused) {
    EXPECT_THROW(Rink(R"({"perfect": 1, "rows": 1, "cols": 2, "walls": [], "floors": [], "holes": [[1,0]],
                          "penguins": []})"),
                 DataError);
}

class IceRinkTest : public GameFixture<Game> {
protected:
    /// The penguins of the first level.
    enum { UPPER, LOWER };

    IceRinkTest() : GameFixture({.game = "IceRink"}) { player->startPlay(); }

    void slide(int penguin, Direction direction) {
        driver.waitUntil([this] { return board.takesTouches(); });
        driver.swipe(board.penguin(penguin).stageBounds().center(), direction);
    }
    void solveButForOneMove() {
        slide(UPPER, left);
        slide(UPPER, down);
        slide(LOWER, right);
    }

    const PlayGround& board = game.playground();
};

TEST_F(IceRinkTest, ABlockedSwipeIsAMoveButOneWithoutAPenguinIsNot) {
    slide(UPPER, up);
    driver.swipe(stageCenter(), left);
    solveButForOneMove();
    slide(LOWER, up);
    driver.waitForText("+95", 2s);
    EXPECT_TRUE(driver.sees("LEVEL  2 / 5"));
}

TEST_F(IceRinkTest, ARetryCostsOnceAndEndsTheSlideAndTheSelection) {
    player->playUntil([this] { return activity.level() == 2; });
    driver.waitUntil([this] { return board.takesTouches(); });
    const Point retry = game.retryButton().stageBounds().center();
    slide(0, solve(board.rink())->front().direction);
    for (int press = 0; press < 3; ++press) driver.tap(retry);
    EXPECT_EQ(activity.score(), 80);
    EXPECT_FALSE(board.takesTouches());

    driver.wait(1s);
    driver.tap(board.penguin(0));
    driver.tap(retry);
    driver.wait(1.1s);
    driver.swipe(board.toStage({48, 48}), right);
    EXPECT_EQ(board.extraMoves(), -board.rink().perfect());
    EXPECT_EQ(std::ssize(*solve(board.rink())), board.rink().perfect());
}

TEST_F(IceRinkTest, ASlideThatEndsAfterTheTimeSolvesNothing) {
    solveButForOneMove();
    driver.waitForText("TIME  1", 240s);
    driver.wait(0.6s);
    slide(LOWER, up);
    player->playToTheEnd();
    EXPECT_TRUE(board.rink().isSolved());
    EXPECT_THAT(recordedScores(), ElementsAre(BaseActivity::PATIENCE_SCORE));
}

TEST_F(IceRinkTest, TheSecondsLeftAreAddedOnce) {
    player->playUntil([this] { return activity.score() >= 500; });
    const int seconds = activity.remainedTime();
    driver.waitForText("+" + std::to_string(seconds), 1.1s);
    EXPECT_TRUE(driver.sees("TIME  0"));
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(500 + seconds));
}

}  // namespace
}  // namespace velko::icerink
