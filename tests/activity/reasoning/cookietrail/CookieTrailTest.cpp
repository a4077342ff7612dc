/*
 * Checks the rules of the crystal run on small boards written as JSON, then plays the game itself
 * by taps through the driver. The rule tests need only readField, Trail and solve. The fixture
 * starts a play as it is built, and its helpers tap crystals only once the board takes touches;
 * the run sets off when the last crystal has its number. The waits in a test add up on one running
 * clock, so moving or changing one shifts the checks after it.
 */
#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::cookietrail {
namespace {

using enum Direction;
using testing::ElementsAre;

TEST(CookieTrailRules, EachLegStartsFromTheCellInFrontOfTheCrystalMinedLast) {
    // Robot [1,6]; crystals [1,1], [4,2], [3,5], counted from 1.
    const Trail trail(readField(R"({"robot": [1,6], "crystals": [[1,1], [4,2], [3,5]]})"));
    // Cells count from 0 here. The robot at (0, 5) runs up its column to crystal 0 at (0, 0) and
    // stops at (0, 1); along row 1 it meets crystal 1 at (3, 1) and stops at (2, 1), in the column
    // of crystal 2.
    Trail::State state = trail.start();
    EXPECT_THAT(trail.moves(state), ElementsAre(0));
    state = trail.apply(state, 0);
    EXPECT_EQ(state.robot, (Cell{0, 1}));
    EXPECT_THAT(trail.moves(state), ElementsAre(1));
    state = trail.apply(state, 1);
    EXPECT_EQ(state.robot, (Cell{2, 1}));
    EXPECT_THAT(trail.moves(state), ElementsAre(2));
    EXPECT_TRUE(trail.isSolved(trail.apply(state, 2)));
    EXPECT_THAT(solve(trail.field()), ElementsAre(0, 1, 2));
}

TEST(CookieTrailRules, ACrystalNotYetMinedBlocksTheWayAndAMinedOneDoesNot) {
    const Trail trail(readField(R"({"robot": [1,1], "crystals": [[5,1], [3,1], [3,4]]})"));
    // Crystal 1 at (2, 0) stands before crystal 0 at (4, 0). Once both are mined the robot is at
    // (3, 0), out of line with crystal 2 at (2, 3), so no order solves the board.
    EXPECT_THAT(trail.moves(trail.start()), ElementsAre(1));
    const Trail::State afterNear = trail.apply(trail.start(), 1);
    EXPECT_EQ(afterNear.robot, (Cell{1, 0}));
    EXPECT_THAT(trail.moves(afterNear), ElementsAre(0));
    EXPECT_THAT(solve(trail.field()), testing::IsEmpty());
}

TEST(CookieTrailRules, AnOutOfLineRobotLeavesByTheFirstClearSide) {
    // The sides are tried in the order left, right, up, down. From the second case on, each board
    // blocks one side more, until no exit is left.
    struct Case {
        const char* json;
        std::optional<Direction> exit;
    };
    for (const auto& [json, exit] : std::vector<Case>{
             {R"({"robot": [1,3], "crystals": [[5,5]]})", left},
             {R"({"robot": [4,3], "crystals": [[2,3], [5,5]]})", right},
             {R"({"robot": [4,3], "crystals": [[2,3], [8,3]]})", up},
             {R"({"robot": [4,3], "crystals": [[2,3], [8,3], [4,1]]})", down},
             {R"({"robot": [4,3], "crystals": [[2,3], [8,3], [4,1], [4,6]]})", std::nullopt},
         }) {
        const Trail trail(readField(json));
        EXPECT_EQ(trail.exit(trail.start()), exit) << json;
    }
}

TEST(CookieTrailRules, BoardsThatBreakTheRulesAreRefused) {
    // In turn: a robot left of column 1, a crystal past column 8, a crystal on the robot's cell,
    // two crystals in one cell, and no crystal at all.
    for (const char* json :
         {R"({"robot": [0,1], "crystals": [[2,2]]})", R"({"robot": [1,1], "crystals": [[9,2]]})",
          R"({"robot": [1,1], "crystals": [[1,1]]})", R"({"robot": [1,1], "crystals": [[2,2], [2,2]]})",
          R"({"robot": [1,1], "crystals": []})"}) {
        EXPECT_THROW(readField(json), DataError) << json;
    }
}

/// An order in which the run fails, if the board has one.
std::optional<std::vector<int>> failingOrder(const Trail& trail) {
    // Follows the first open move until some crystal not yet placed is out of reach, and puts that
    // one next. With the robot at [1,1] and crystals [5,1], [3,1], [3,4], crystal 0 is blocked at
    // the start, so the order is 0, 1, 2.
    std::vector<int> order;
    Trail::State state = trail.start();
    const int count = std::ssize(trail.field().crystals);
    while (std::ssize(order) < count) {
        const std::vector<int> moves = trail.moves(state);
        for (int crystal = 0; crystal < count; ++crystal) {
            if (std::ranges::find(order, crystal) != order.end()) continue;
            if (std::ranges::find(moves, crystal) != moves.end()) continue;
            order.push_back(crystal);
            // The others must follow, though the run fails before them: it does not start until
            // all crystals are numbered.
            for (int rest = 0; rest < count; ++rest) {
                if (std::ranges::find(order, rest) == order.end()) order.push_back(rest);
            }
            return order;
        }
        // Every crystal not yet placed is a move here, so the list cannot be empty.
        order.push_back(moves.front());
        state = trail.apply(state, moves.front());
    }
    return std::nullopt;
}

class CookieTrailTest : public GameFixture<Game> {
protected:
    CookieTrailTest() : GameFixture({.game = "CookieTrail"}) { player->startPlay(); }

    // A tap numbers a bare crystal and takes the number from a numbered one, so a second call for
    // the same crystal undoes the first.
    void number(int crystal) {
        driver.waitUntil([this] { return board.takesTouches(); });
        driver.tap(board.crystal(crystal));
    }
    void solveLevel() {
        driver.waitUntil([this] { return board.takesTouches(); });
        for (const int crystal : solve(board.trail().field())) number(crystal);
    }

    const PlayGround& board = game.playGround();
};

TEST_F(CookieTrailTest, TheFirstCrystalIsMinedFromTheCellBeforeItAndTheLevelWonASecondLater) {
    const Robot& robot = board.robot();
    EXPECT_EQ(robot.cell(), (Cell{0, 4}));
    number(0);
    EXPECT_FALSE(board.takesTouches());
    // Counted from the tap, the crystal is mined between 1.1 and 1.25 seconds, and the level's 100
    // points come between 2.05 and 2.45.
    driver.wait(1.1s);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(robot.facing(), right);
    driver.wait(0.15s);
    EXPECT_EQ(activity.score(), 10);
    EXPECT_EQ(robot.cell(), (Cell{5, 4}));
    driver.wait(0.8s);
    EXPECT_EQ(activity.score(), 10);
    driver.waitForText("+100", 0.4s);
    EXPECT_EQ(activity.score(), 110);
    driver.waitUntil([this] { return board.takesTouches(); });
    EXPECT_EQ(activity.level(), 2);
    EXPECT_TRUE(driver.sees("LEVEL  2"));
}

TEST_F(CookieTrailTest, TakingANumberAwayNumbersTheRestAgainWithoutGaps) {
    solveLevel();
    driver.waitUntil([this] { return activity.level() == 2 && board.takesTouches(); });
    ASSERT_GE(std::ssize(board.trail().field().crystals), 3);
    for (const int crystal : {0, 1, 2}) number(crystal);
    // Orders count from 0: the route 0, 1, 2 becomes 1, 2, and crystal 0 joins again at the end
    // with order 2.
    number(0);
    EXPECT_THAT(board.route(), ElementsAre(1, 2));
    EXPECT_EQ(board.crystal(0).order(), std::nullopt);
    EXPECT_EQ(board.crystal(1).order(), 0);
    EXPECT_EQ(board.crystal(2).order(), 1);
    number(0);
    EXPECT_EQ(board.crystal(0).order(), 2);
    EXPECT_FALSE(board.isRunning());
}

TEST_F(CookieTrailTest, AFailedRunCostsTwentyKeepsItsCrystalsAndDealsTheLevelAgain) {
    solveLevel();
    std::optional<std::vector<int>> order;
    // The level's boards are drawn at random; most of them can be got wrong at once.
    for (int deal = 0; !order; ++deal) {
        ASSERT_LT(deal, 20);
        driver.waitUntil([this] { return activity.level() == 2 && board.takesTouches(); });
        order = failingOrder(board.trail());
        if (!order) solveLevel();
    }
    const int before = activity.score();
    for (const int crystal : *order) number(crystal);
    driver.waitForText("-20", 12s);
    // One bit stands for each mined crystal; they are counted before the new deal clears the
    // board.
    const int mined = std::popcount(board.state().mined);
    // From 110 points, a run that fails after one crystal leaves 110 + 10 - 20 = 100; the score
    // never drops below zero.
    EXPECT_EQ(activity.score(), std::max(0, before + 10 * mined - 20));
    driver.wait(1.2s);
    EXPECT_FALSE(board.takesTouches());
    EXPECT_TRUE(board.route().empty());
    driver.wait(0.4s);
    EXPECT_TRUE(board.takesTouches());
    EXPECT_EQ(board.robot().alpha(), 1);
    EXPECT_EQ(activity.level(), 2);
}

TEST_F(CookieTrailTest, ARunUnderWayAtTheEndScoresUntilThePlayIsRecordedAndNoFurther) {
    solveLevel();
    driver.waitUntil([this] { return activity.level() == 2 && board.takesTouches(); });
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 240s);
    driver.wait(0.3s);
    // Three legs or more: the level is not won before the play is recorded.
    const std::vector<int> order = solve(board.trail().field());
    // A win would add 100 points and upset the sum expected below.
    ASSERT_GE(order.size(), 3u);
    for (const int crystal : order) number(crystal);
    driver.waitUntil([this] { return board.state().mined != 0; }, 2s);
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
    player->playToTheEnd();
    // Counted after the end, so that crystals mined while the play waited to be recorded are
    // included.
    const int mined = std::popcount(board.state().mined);
    EXPECT_THAT(recordedScores(), ElementsAre(110 + 10 * mined));
    // From here neither the robot nor the count may change, even though the run was cut short.
    const Point robotAt = board.robot().position();
    driver.wait(3s);
    EXPECT_EQ(std::popcount(board.state().mined), mined);
    EXPECT_EQ(board.robot().position(), robotAt);

    player->startPlay();
    driver.wait(3s);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(board.robot().cell(), (Cell{0, 4}));
    EXPECT_EQ(board.robot().alpha(), 1);
    EXPECT_EQ(board.state().mined, 0);
    EXPECT_TRUE(board.takesTouches());
    // Reaching 110 again shows that nothing of the broken run is carried into the new play.
    solveLevel();
    driver.waitUntil([this] { return activity.level() == 2; });
    EXPECT_EQ(activity.score(), 110);
}

TEST_F(CookieTrailTest, TheSecondsLeftAfterTheFifthLevelAreAddedOnce) {
    player->playUntil([this] { return activity.level() == NO_LEVELS; });
    solveLevel();
    driver.waitUntil([this] { return board.trail().isSolved(board.state()); });
    driver.waitForText("+100", 1.1s);
    const int seconds = activity.remainedTime();
    // Read before the text for the seconds appears. The recorded score must equal it, so that text
    // may add nothing further.
    const int score = activity.score();
    ASSERT_GT(seconds, 0);
    driver.waitForText("+" + std::to_string(seconds), 1.1s);
    EXPECT_TRUE(driver.sees("TIME  " + std::to_string(seconds)));
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(score));
}

}  // namespace
}  // namespace velko::cookietrail
