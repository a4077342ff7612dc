/*
 * Tests the Board's rules alone, on one-row boards written as digits, and then the running game,
 * which the fixture starts and the tests drive by taps on cells and by waits. A test that plays
 * calls awaitTry first: the game must take touches and its help bar be confirmed before a piggy is
 * tapped.
 */
#include "activity/attention/lastpiggy/Game.h"

#include <pugixml.hpp>

#include "Puzzle.h"
#include "activity/GameFixture.h"
#include "activity/attention/lastpiggy/HelpBar.h"

namespace velko::lastpiggy {
namespace {

using testing::ElementsAre;

/// A board of one row, from the digits of its kinds.
Board rowOf(std::string_view digits) {
    Grid<Kind> grid(digits.size(), 1);
    for (const Cell cell : grid.cells()) grid[cell] = static_cast<Kind>(digits[cell.col] - '0');
    return Board(grid);
}

// In "120" the 1 jumps the 2, removes it and lands in column 2. A 3 steps one cell and becomes a
// 4. A 5 clears the row of pieces up to the next empty cell: "51230" ends as "00005", while
// "52020" stops at column 2. Neither a 1 nor a 5 gets over a 9.
TEST(LastPiggyRules, EachKindMovesInItsOwnWay) {
    // The first piece moves; nothing after it means that it cannot.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"120", "001"}, {"140", "001"}, {"100", ""},        {"12", ""},     {"1220", ""},
        {"190", ""},    {"220", ""},    {"400", ""},        {"300", "040"}, {"320", ""},
        {"500", ""},    {"522", ""},    {"51230", "00005"}, {"5290", ""},   {"52020", "00520"},
    };
    for (const auto& [before, after] : cases) {
        Board board = rowOf(before);
        const auto targets = board.targets({0, 0});
        // Fatal on a mismatch, because front() below needs a target to exist.
        ASSERT_EQ(targets.size(), after.empty() ? 0 : 1) << before;
        if (after.empty()) continue;
        board.move({0, 0}, targets.front());
        EXPECT_EQ(board.grid(), rowOf(after).grid()) << before;
    }
    EXPECT_TRUE(rowOf("929").isWon());
    EXPECT_FALSE(rowOf("101").hasMove());
}

class LastPiggyTest : public GameFixture<Game> {
protected:
    LastPiggyTest() : GameFixture({.game = "LastPiggy"}) { player->startPlay(); }

    void tap(Cell cell) { driver.tap(game.playground().toStage(PlayGround::centerOf(cell))); }
    void move(Cell from, Cell to) {
        tap(from);
        tap(to);
    }
    void awaitTry() {
        driver.waitUntil([this] { return game.takesTouches(); });
        driver.tap("확인");
    }
};

// That every pen can be won is proven with the other puzzles' levels.
TEST_F(LastPiggyTest, BothDataFilesHoldASampleAndEveryLevel) {
    // The one beyond NO_LEVELS is the sample.
    for (const char* file : {"lastpiggy_data", "lastpiggy2_data"}) {
        EXPECT_EQ(assets().xml(file).select_nodes("//level | //sample").size(), NO_LEVELS + 1) << file;
    }
}

TEST_F(LastPiggyTest, ADeadEndGivingUpAndATimeOutEachCostATrial) {
    awaitTry();
    move({4, 2}, {2, 2});
    driver.wait(1.1s);
    EXPECT_EQ(activity.trial(), 2);

    awaitTry();
    EXPECT_EQ(activity.remainedTime(), 20);
    // Two presses in a row cost one trial, from 2 to 3, not two.
    for (int press = 0; press < 2; ++press) driver.tap(game.replayButton().stageBounds().center());
    EXPECT_EQ(activity.trial(), 3);

    // Longer than the 20 s of a try, so the third runs out untouched.
    driver.wait(21.1s);
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
    EXPECT_EQ(activity.score(), 10);
}

TEST_F(LastPiggyTest, APiggyThatCannotMoveIsRefusedAndEndsTheSelection) {
    awaitTry();
    driver.sounds();
    // The piggy at {3, 2} could go to {5, 2}, as the move below shows. That the last tap brings no
    // jump proves that the refusal at {5, 3} ended the selection.
    for (const Cell cell : {Cell{3, 2}, {3, 2}, {5, 3}, {5, 2}}) tap(cell);
    EXPECT_THAT(driver.sounds(), ElementsAre("space_beep_1", "space_beep_3"));

    move({3, 2}, {5, 2});
    tap({5, 3});
    EXPECT_THAT(driver.sounds(), ElementsAre("space_beep_1", "fast_gliss_up"))
        << "no selection during a move";
}

TEST_F(LastPiggyTest, AWinningMoveInTheLastSecondWins) {
    awaitTry();
    move({3, 2}, {5, 2});
    driver.waitForText("TIME  1");
    // About half a second is left, so the move is still under way when the time would run out.
    driver.wait(0.5s);
    move({5, 3}, {5, 1});
    driver.wait(3.1s);
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(activity.trial(), 1);
    EXPECT_TRUE(driver.find<HelpBar>());
}

TEST_F(LastPiggyTest, TheLastWinAddsTheSecondsAndTheTrialsLeft) {
    awaitTry();
    driver.tap(game.replayButton());
    player->playUntil([this] { return activity.level() == NO_LEVELS && game.isDeciding(); });
    // Read while the win is being decided, before the bonuses are added.
    const int before = activity.score();
    driver.waitForText("+50", 2.1s);
    EXPECT_EQ(activity.score(), before + activity.remainedTime() + 50);
    EXPECT_TRUE(driver.sees("LEVEL  10 / 10"));
}

}  // namespace
}  // namespace velko::lastpiggy
