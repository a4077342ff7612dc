#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/composition/vizuzeriva/Game.h"
#include "engine/assets/DataError.h"

namespace velko::vizuzeriva {
namespace {

using testing::ElementsAre;

/// The one layout of the first level, which the tutorial shows too.
constexpr std::string_view FIRST_LAYOUT =
    R"({"blocks":[[2,2,-1,3,0],[3,2,3,2,0],[4,2,0,3,1],[2,3,1,2,1],[3,4,0,1,1],[4,3,1,-1,0]]})";
constexpr int FIRST_END = 5;

TEST(VizuzeRivaBoard, OneSlideUpJoinsTheFirstLayoutThroughFourTiles) {
    Board board = Board::parse(FIRST_LAYOUT);
    EXPECT_EQ(board.tile(0).cell, (Cell{1, 1}));
    EXPECT_FALSE(board.isSolved());
    EXPECT_THAT(board.trace(), ElementsAre(0, 3));
    ASSERT_TRUE(board.slide(4, {2, 2}));
    EXPECT_THAT(board.trace(), ElementsAre(0, 3, 4, 1, 2, FIRST_END));
    EXPECT_NEAR(walkTime(4).count(), 2.2, 1e-9);
    const std::optional<std::vector<Slide>> plan = solve(Board::parse(FIRST_LAYOUT));
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->size(), 1U);
}

TEST(VizuzeRivaBoard, OnlyAWoodenTileSlidesAndOnlyIntoAnEmptyCellBesideIt) {
    const struct {
        int tile;
        Cell to;
        bool slides;
    } cases[] = {
        {4, {2, 2}, true},   // up
        {4, {3, 3}, true},   // right
        {4, {2, 4}, false},  // off the bottom
        {3, {0, 3}, false},  // diagonal
        {3, {1, 1}, false},  // onto the start
        {3, {1, 3}, true},   // down
        {2, {4, 1}, false},  // off the right
        {2, {3, 2}, false},  // onto the end
        {1, {2, 2}, false},  // a rock path tile stays
        {0, {1, 0}, false},  // and so does the start
    };
    for (const auto& [tile, to, slides] : cases) {
        Board board = Board::parse(FIRST_LAYOUT);
        const Cell before = board.tile(tile).cell;
        EXPECT_EQ(board.slide(tile, to), slides) << "tile " << tile << " to " << to.col << "," << to.row;
        EXPECT_EQ(board.tile(tile).cell, slides ? to : before);
        EXPECT_EQ(board.tileAt(before) == tile, !slides);
    }
}

TEST(VizuzeRivaBoard, TheWayStopsAtATileThatDoesNotFaceIt) {
    // start -> straight -> a corner turned away -> end: the corner opens up and right, not left.
    Board board({{.cell = {0, 0}, .dir2 = RIGHT},
                 {.cell = {1, 0}, .dir1 = LEFT, .dir2 = RIGHT, .moveable = true},
                 {.cell = {2, 0}, .dir1 = UP, .dir2 = RIGHT, .moveable = true},
                 {.cell = {3, 0}, .dir1 = LEFT}});
    EXPECT_THAT(board.trace(), ElementsAre(0, 1));
    // A start and an end that face each other need nothing between them.
    const Board beside({{.cell = {0, 3}, .dir2 = RIGHT}, {.cell = {1, 3}, .dir1 = LEFT}});
    EXPECT_TRUE(beside.isSolved());
    EXPECT_NEAR(walkTime(0).count(), 0.6, 1e-9);
}

TEST(VizuzeRivaBoard, ALayoutThatBreaksTheFormatIsRefused) {
    const std::string_view broken[] = {
        R"({"blocks":[[1,1,-1,2,0],[2,1,0,2,1]]})",               // no end
        R"({"blocks":[[1,1,0,-1,0],[2,1,0,-1,1]]})",              // no start, two ends
        R"({"blocks":[[1,1,-1,2,0],[1,1,0,-1,0]]})",              // two tiles in a cell
        R"({"blocks":[[1,1,-1,2,0],[5,1,0,-1,0]]})",              // off the board
        R"({"blocks":[[1,1,-1,2,0],[2,1,2,2,1],[3,1,0,-1,0]]})",  // a path with two equal sides
        R"({"blocks":[[1,1,-1,4,0],[2,1,0,-1,0]]})",              // a side that is none
        R"({"blocks":[[1,1,-1,2],[2,1,0,-1,0]]})",                // four numbers
        R"({"tiles":[]})",
    };
    for (const std::string_view layout : broken) EXPECT_THROW(Board::parse(layout), DataError) << layout;
    EXPECT_NO_THROW(Board::parse(FIRST_LAYOUT));
}

class VizuzeRivaTest : public GameFixture<Game> {
protected:
    VizuzeRivaTest() : GameFixture({.game = "VizuzeRiva"}) {}

    /// Seconds for each level, as the game counts them down.
    static int timeOf(int level) { return std::min(60, 30 + 10 * (level - 1)); }
};

TEST_F(VizuzeRivaTest, EveryLayoutIsUnsolvedAsLaidAndSolvedWithinItsTimeWalkIncluded) {
    const std::vector<std::vector<Board>> groups = readLayouts();
    std::vector<std::size_t> sizes;
    for (const auto& group : groups) sizes.push_back(group.size());
    EXPECT_THAT(sizes, ElementsAre(1, 4, 8, 11, 8));
    // Each slide is a drag, the slide itself and a moment to look at the board again.
    constexpr Seconds PER_SLIDE = DRAG_TIME + MOVE_TIME + 0.5s;
    for (int level = 1; level <= std::ssize(groups); ++level) {
        for (const Board& layout : groups[level - 1]) {
            EXPECT_FALSE(layout.isSolved()) << "level " << level;
            EXPECT_GE(layout.tiles().size(), 6U);
            EXPECT_LE(layout.tiles().size(), 14U);
            const std::optional<std::vector<Slide>> plan = solve(layout);
            ASSERT_TRUE(plan) << "a layout of level " << level << " cannot be solved";
            Board solved = layout;
            for (const Slide slide : *plan) ASSERT_TRUE(solved.slide(slide.tile, slide.to));
            const Seconds needed = PER_SLIDE * std::ssize(*plan) + walkTime(std::ssize(solved.trace()) - 2);
            EXPECT_LT(needed, Seconds(timeOf(level))) << "level " << level;
        }
    }
}

TEST_F(VizuzeRivaTest, ALevelPaysItsPathItsTreasureAndItsSecondsAndTheNextHasTenMore) {
    player->startPlay();
    driver.waitForText("TIME  30", 2s);
    driver.waitForText("LEVEL  1", 0.1s);
    driver.wait(1.05s);
    // One slide up, and the king walks four tiles for 2.2 s, picking up four bonuses.
    player->playUntil([this] { return !game.playground().isPlaying(); });
    driver.wait(0.2s + 2.2s + 0.1s);
    EXPECT_EQ(activity.score(), 100 + 4 * 10 + activity.remainedTime());
    EXPECT_GE(activity.remainedTime(), 25);
    const int score = activity.score();
    driver.wait(5s);
    driver.waitForText("LEVEL  2", 0.1s);
    driver.waitForText("TIME  40", 0.1s);
    EXPECT_EQ(activity.score(), score);
}

TEST_F(VizuzeRivaTest, AWalkThatEndsAfterTheTimeOutEndsNothingAndThePlayIsRecordedOnce) {
    player->startPlay();
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 31s);
    driver.wait(0.5s);
    // The slide and the walk start just before the end and finish after it.
    player->playUntil([this] { return !game.playground().isPlaying(); });
    driver.wait(8s);
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(activity.state(), BaseActivity::State::gameOver);
    // The treasure picked up on the way still counts; the path and the seconds do not.
    EXPECT_THAT(recordedScores(), ElementsAre(4 * 10));
}

TEST_F(VizuzeRivaTest, TheFifthLayoutEndsThePlayAtOnceAndItsSecondsStillShow) {
    player->playUntil([this] { return activity.state() != BaseActivity::State::gamePlay; });
    EXPECT_EQ(activity.level(), 5);
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
    const std::string secondsLeft = "+" + std::to_string(activity.remainedTime());
    driver.wait(0.9s);
    EXPECT_FALSE(driver.sees(secondsLeft));
    driver.waitForText(secondsLeft, 0.2s);
    EXPECT_TRUE(driver.sees("LEVEL  5"));
    driver.wait(6s);
    EXPECT_THAT(recordedScores(), ElementsAre(activity.score()));
}

}  // namespace
}  // namespace velko::vizuzeriva
