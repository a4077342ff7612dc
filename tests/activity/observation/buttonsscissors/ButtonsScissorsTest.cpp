/*
 * Checks the button cutting game from its bare rules up to whole plays. The rules tests build a
 * Board from a flat list of tiles and stroke it directly through begin, move and end, or search it
 * for clearing orders. The fixture's tests start a play and stroke it through the driver, so they
 * first wait until the jeans take touches and then step time past the label and the deal that
 * follow a clear. Many of them lean on the one clearing order of FIRST_JEANS. The last tests turn
 * to the tutorial's demo and the title's buttons.
 */
#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"
#include "app/view/base/GameFolder.h"
#include "drive/Driver.h"

namespace velko::buttonsscissors {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Row by row, top row first.
Board boardOf(int cols, std::vector<int> tiles) {
    // The fields are initialised in the order written, so the size is read before the tiles are
    // moved away; 25 tiles in 5 columns give 5 rows.
    return Board(
        Layout{.cols = cols, .rows = static_cast<int>(tiles.size()) / cols, .tiles = std::move(tiles)});
}

/// The only layout of level 1, which the tutorial uses too.
constexpr int _ = Board::EMPTY;
// Cells are written {column, row}, so {3, 0} is the 1 in the top row and {0, 3} the 1 at the left
// of the fourth.
const std::vector<int> FIRST_JEANS{_, 0, _, 1, _,  //
                                   _, 2, 1, _, _,  //
                                   _, 2, 3, 0, 3,  //
                                   1, _, _, _, _,  //
                                   _, 2, _, _, _};

/// The buttons that a stroke through these cells cuts.
std::vector<Cell> strokeThrough(Board& board, const std::vector<Cell>& cells) {
    // The path needs at least one cell, as the first one begins the stroke and becomes its origin.
    board.begin(cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i) board.move(cells[i]);
    std::vector<Cell> cut = board.end();
    // Sorted by column and then row, so the expected cells must be listed that way too: {2, 1}
    // before {3, 0}, whichever end the stroke began at.
    std::ranges::sort(cut);
    return cut;
}

TEST(ButtonsScissorsRules, AStrokeCutsWhatTheLastCellSelects) {
    struct Case {
        const char* what;
        std::vector<Cell> path;
        std::vector<Cell> cut;
    };
    // The selection is worked out anew from the cell the stroke ends on: column 1 holds 2, 2,
    // empty, 2 from row 1 down, so a stroke ending in row 3 cuts nothing, while one more step to
    // row 4 cuts all three.
    const std::vector<Case> cases{
        {"a tap", {{1, 1}}, {}},
        {"neighbours in a column", {{1, 1}, {1, 2}}, {{1, 1}, {1, 2}}},
        {"neighbours on a diagonal", {{3, 0}, {2, 1}}, {{2, 1}, {3, 0}}},
        {"over an empty cell to the end of the column",
         {{1, 1}, {1, 2}, {1, 3}, {1, 4}},
         {{1, 1}, {1, 2}, {1, 4}}},
        {"back towards the origin", {{1, 1}, {1, 2}, {1, 1}}, {{1, 1}, {1, 2}}},
        {"ending on an empty cell", {{1, 1}, {1, 2}, {1, 3}}, {}},
        {"on into another colour", {{3, 0}, {2, 1}, {1, 2}}, {}},
        {"over another colour in a row", {{2, 2}, {3, 2}, {4, 2}}, {}},
        {"over another colour on a diagonal", {{1, 0}, {2, 1}, {3, 2}}, {}},
        {"starting on an empty cell", {{0, 0}, {1, 1}, {1, 2}}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case needs a fresh board, since a stroke that cuts takes its buttons off.
        Board board = boardOf(5, FIRST_JEANS);
        EXPECT_EQ(strokeThrough(board, test.path), test.cut);
        EXPECT_THAT(board.selection(), IsEmpty());
        for (const Cell cell : test.cut) EXPECT_EQ(board.at(cell), Board::EMPTY);
    }
}

TEST(ButtonsScissorsRules, ACellOnNoLineThroughTheOriginSelectsItAloneAndALeapJoinsLines) {
    // Both buttons have the same colour, but {2, 1} is two columns and one row away from {0, 0},
    // which is neither a row, a column nor a diagonal.
    Board offLine = boardOf(3, {0, _, _,  //
                                _, _, 0});
    EXPECT_THAT(strokeThrough(offLine, {{0, 0}, {2, 1}}), IsEmpty());

    Board cross = boardOf(3, {0, _, 0,  //
                              _, _, _,  //
                              0, _, _});
    // Stroked by hand, not through strokeThrough, to look at the selection halfway.
    cross.begin({0, 0});
    cross.move({2, 0});
    EXPECT_THAT(cross.selection(), ElementsAre(Cell{0, 0}, Cell{2, 0}));
    // Skipping the cells between, the finger comes onto the column with the row still selected.
    cross.move({0, 2});
    // The corner {0, 0} belongs to both the row and the column but is cut once, which makes three
    // and not four.
    EXPECT_EQ(cross.end().size(), 3u);
    EXPECT_TRUE(cross.isCleared());
}

TEST(ButtonsScissorsRules, TheFirstJeansClearInOneOrderOnly) {
    // Counts the orders by trying each cut on a copy of the board and adding up what the rest
    // allows. A cleared board counts 1, and one with buttons but no cut left counts 0. It is a
    // std::function because it calls itself.
    const std::function<int(const Board&)> clearings = [&](const Board& board) {
        if (board.isCleared()) return 1;
        int count = 0;
        for (const auto& cut : board.lineCuts()) {
            Board next = board;
            next.cut(cut);
            count += clearings(next);
        }
        return count;
    };
    const Board board = boardOf(5, FIRST_JEANS);
    EXPECT_EQ(clearings(board), 1);
    // Each cut opens the way for the next: the 2 at {1, 2} blocks the diagonal of the 1s, the 1 at
    // {2, 1} that of the 0s, and the 0 at {3, 2} the row of the 3s. Within a cut the cells run in
    // row order.
    const auto cuts = plan(board);
    ASSERT_TRUE(cuts);
    EXPECT_THAT(*cuts, ElementsAre(ElementsAre(Cell{1, 1}, Cell{1, 2}, Cell{1, 4}),
                                   ElementsAre(Cell{3, 0}, Cell{2, 1}, Cell{0, 3}),
                                   ElementsAre(Cell{1, 0}, Cell{3, 2}), ElementsAre(Cell{2, 2}, Cell{4, 2})));

    // Cutting only two of the three 1s leaves the one at {0, 3} without a partner, so no later cut
    // can clear the board. The rule, the search and the full count must agree on that.
    Board spoilt = board;
    spoilt.cut({{1, 1}, {1, 2}, {1, 4}});
    spoilt.cut({{3, 0}, {2, 1}});
    EXPECT_TRUE(spoilt.hasLoneButton());
    EXPECT_EQ(solvePuzzle(Cuts{}, {spoilt}).verdict, Verdict::unsolvable);
    EXPECT_EQ(clearings(spoilt), 0);
}

TEST(ButtonsScissorsRules, ALayoutThatDoesNotFitItsGridIsRefused) {
    // Three tiles cannot fill a grid of four cells. The next layout does have the two tiles its
    // grid needs, so its refusal is not about their number.
    EXPECT_THROW(Layout::parse(R"({"cols": 2, "rows": 2, "tiles": [0, 0, 1]})"), DataError);
    EXPECT_THROW(Layout::parse(R"({"cols": 1, "rows": 2, "tiles": [0, 6]})"), DataError);
    EXPECT_EQ(Layout::parse(R"({"cols": 1, "rows": 2, "types": 1, "tiles": [0, 0]})").tiles.size(), 2u);
}

TEST(ButtonsScissorsLayout, EveryLevelsJeansLieWholeBelowTheDashboardBesideReplayAtBothHeights) {
    inPlayAtEachHeight<Game>("ButtonsScissors", [](Driver&, Game& game, double) {
        for (int level = 1; level <= 4; ++level) {
            game.prepare(level);
            // Read after prepare, so that the bounds are those of this level's jeans.
            const Rect jeans = game.playground().stageBounds();
            EXPECT_TRUE(belowDashboard().contains(jeans)) << "level " << level;
            EXPECT_DOUBLE_EQ(jeans.width, 5 * PlayGround::TILE_SIZE);
            EXPECT_LE(game.replayButton().stageBounds().right(), jeans.x);
        }
    });
}

class ButtonsScissorsTest : public GameFixture<Game> {
protected:
    ButtonsScissorsTest() : GameFixture({.game = "ButtonsScissors"}) { player->startPlay(); }

    // A stroke needs both a running play and a playground that takes touches, so tests call this
    // before the first cut and again after a new level.
    void waitForJeans() {
        driver.waitUntil([this] { return game.isPlaying() && playground.takesTouches(); });
    }
    // The two cells must share a row, a column or a diagonal: stroke repeats one fixed step until
    // it lands exactly on the second.
    void cut(Cell from, Cell to) { stroke(driver, playground, from, to); }
    // Works only on an untouched FIRST_JEANS, and only in this order, as each cut frees the line
    // of the next.
    void clearFirstJeans() {
        waitForJeans();
        cut({1, 1}, {1, 4});
        cut({3, 0}, {0, 3});
        cut({1, 0}, {3, 2});
        cut({2, 2}, {4, 2});
    }
    // A copy, so that a test can keep it and compare it with the board after later cuts and deals.
    std::vector<int> tiles() const {
        return {playground.board().grid().begin(), playground.board().grid().end()};
    }

    const PlayGround& playground = game.playground();
};

TEST_F(ButtonsScissorsTest, AClearedLayoutBringsFiftyAndTheSecondsLeftAndTheNextLevelStartsAfresh) {
    waitForJeans();
    // Lets the clock fall below 60, so that the later TIME 60 shows a fresh start.
    driver.wait(2.2s);
    const std::vector<int> first = tiles();
    EXPECT_EQ(first, FIRST_JEANS);
    clearFirstJeans();
    // Read right after the last cut. With 57 seconds left the score is 107 at once, though the
    // label for the seconds comes a second later.
    const int left = activity.remainedTime();
    EXPECT_EQ(activity.score(), 50 + left);
    EXPECT_TRUE(driver.sees("+50"));
    driver.wait(1.05s);
    EXPECT_TRUE(driver.sees("+" + std::to_string(left)));
    EXPECT_EQ(activity.remainedTime(), left) << "the clock stops at a clear";
    driver.sounds();
    driver.wait(2s);
    EXPECT_TRUE(driver.sees("LEVEL  2"));
    EXPECT_TRUE(driver.sees("TIME  60"));
    EXPECT_THAT(driver.sounds(), testing::Contains("space_beep_1"));
    EXPECT_TRUE(playground.takesTouches());
    EXPECT_NE(tiles(), first);
}

// The fifty show at once; the seconds count at once too, but reach the dashboard with their label, a second
// later, when it also shows the next level.
TEST_F(ButtonsScissorsTest, TheDashboardShowsTheSecondsLeftAndTheNextLevelWithTheirLabel) {
    waitForJeans();
    cut({1, 1}, {1, 4});
    cut({3, 0}, {0, 3});
    cut({1, 0}, {3, 2});
    // Set up before the last cut, so that it still reads SCORE 0; the three cuts before it bring
    // no points.
    DashboardWatch watch(driver);
    cut({2, 2}, {4, 2});
    const int left = activity.remainedTime();
    const std::string total = "SCORE  " + std::to_string(50 + left);
    driver.wait(3.5s);
    EXPECT_THAT(watch.readsOf("SCORE"), ElementsAre("SCORE  0", "SCORE  50", total));
    EXPECT_THAT(watch.readsOf("LEVEL"), ElementsAre("LEVEL  1", "LEVEL  2"));
    // Both moments must exist before they are dereferenced below.
    ASSERT_TRUE(watch.firstShows("SCORE  50") && watch.firstShows(total));
    EXPECT_NEAR((*watch.firstShows(total) - *watch.firstShows("SCORE  50")).count(), 1, 0.04);
    EXPECT_EQ(watch.firstShows("LEVEL  2"), watch.firstShows(total));
}

TEST_F(ButtonsScissorsTest, ReplayCostsTenAndDealsTheLevelAgainASecondLaterWhileTheClockRunsOn) {
    // Clearing level 1 leaves at least 50 points, so the ten can be taken in full.
    player->playUntil([this] { return activity.level() == 2; });
    waitForJeans();
    const int before = activity.score();
    driver.wait(1.1s);
    driver.sounds();
    driver.tap(game.replayButton());
    EXPECT_EQ(activity.score(), before - 10);
    EXPECT_THAT(driver.sounds(), testing::Contains("space_beep_3"));
    // The two waits stand on either side of the deal: 0.9 seconds after the tap the old clock
    // still runs, and at 1.1 it is back at 60.
    driver.wait(0.9s);
    EXPECT_LT(activity.remainedTime(), 60) << "the clock runs on until the deal";
    driver.wait(0.2s);
    EXPECT_EQ(activity.remainedTime(), 60);
    EXPECT_EQ(activity.level(), 2);
    EXPECT_FALSE(playground.board().isCleared());
}

TEST_F(ButtonsScissorsTest, ReplayAtAScoreBelowTenLeavesNothing) {
    waitForJeans();
    // Cuts three buttons without clearing the layout, so the score stays 0 and the deal has
    // something to put back.
    cut({1, 1}, {1, 4});
    driver.tap(game.replayButton());
    driver.tap(game.replayButton());
    EXPECT_EQ(activity.score(), 0);
    driver.wait(1.1s);
    EXPECT_EQ(tiles(), FIRST_JEANS) << "level 1 has one layout";
    EXPECT_TRUE(driver.sees("TIME  60"));
}

// The Replay button lies beside the jeans, and would still cost ten and start the next level twice.
TEST_F(ButtonsScissorsTest, ReplayIsIgnoredBetweenAClearAndTheNextLevel) {
    clearFirstJeans();
    const int score = activity.score();
    driver.wait(0.5s);
    driver.tap(game.replayButton().stageBounds().center());
    // By now 3.2 seconds have passed since the clear and level 2 is dealt. A second deal would
    // change the tiles or set the clock back during the next 1.5 seconds.
    driver.wait(2.7s);
    EXPECT_EQ(activity.score(), score);
    const std::vector<int> second = tiles();
    driver.wait(1.5s);
    EXPECT_EQ(tiles(), second) << "the level was dealt once";
    EXPECT_EQ(activity.remainedTime(), 59);
}

// Without an end, the stroke would stay selected after the finger had gone.
TEST_F(ButtonsScissorsTest, AStrokeLiftedOffTheJeansCutsNothing) {
    waitForJeans();
    driver.down(playground.cellOnStage({1, 1}));
    driver.move(playground.cellOnStage({1, 2}));
    EXPECT_TRUE(playground.button({1, 2}).selected());
    // Three tiles below row 2 is row 5, just past the last row of the jeans, which is row 4.
    driver.move(playground.cellOnStage({1, 2}) + Point{0, 3 * PlayGround::TILE_SIZE});
    driver.up();
    EXPECT_EQ(tiles(), FIRST_JEANS);
    EXPECT_FALSE(playground.button({1, 1}).selected());
    EXPECT_FALSE(playground.button({1, 2}).selected());
    // Had the lifted stroke stayed selected, the 2 at {1, 1} could be cut along with these two.
    cut({1, 2}, {1, 4});
    EXPECT_EQ(playground.board().at({1, 1}), 2) << "the next stroke starts afresh";
}

TEST_F(ButtonsScissorsTest, TheFourthClearEndsThePlayAtOnceWithItsPointsInTheRecord) {
    player->playUntil([this] { return activity.state() != BaseActivity::State::gamePlay; });
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
    EXPECT_TRUE(playground.board().isCleared());
    // Taken as soon as the play leaves gamePlay; the record must hold this same score, so no
    // points are added during the wait.
    const int score = activity.score();
    driver.wait(1.1s);
    EXPECT_TRUE(driver.sees("LEVEL  4"));
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 3s);
    EXPECT_THAT(recordedScores(), ElementsAre(score));
}

TEST_F(ButtonsScissorsTest, AReplayInTheLastSecondDoesNotSaveThePlay) {
    waitForJeans();
    driver.waitForText("TIME  1", 61s);
    // The deal would come a second after the tap, but the clock keeps running and reaches 0 first,
    // so the 1.5 seconds end in the wait state.
    driver.tap(game.replayButton());
    driver.wait(1.5s);
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
    EXPECT_FALSE(playground.takesTouches());
    EXPECT_EQ(activity.remainedTime(), 0);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 3s);
    EXPECT_EQ(activity.level(), 1);
    EXPECT_THAT(recordedScores(), ElementsAre(BaseActivity::PATIENCE_SCORE));
}

class ButtonsScissorsTutorial : public GameFixture<Game> {
protected:
    // Takes the tutorial instead of starting a play, so the test works on the demo held by the
    // instruction.
    ButtonsScissorsTutorial() : GameFixture({.game = "ButtonsScissors"}) { player->takeTutorial(2); }
};

TEST_F(ButtonsScissorsTutorial, GivingTheDemoUpShowsNextAtOnce) {
    auto& instruction = *driver.find<BaseInstruction>();
    // The cast to a reference throws if the demo is not a Game, so the test fails here and not on
    // a null pointer.
    auto& demo = dynamic_cast<Game&>(instruction.demo());
    driver.waitUntil([&] { return demo.takesTouches(); });
    EXPECT_FALSE(instruction.nextArrow().visible());
    driver.tap(demo.replayButton());
    driver.wait(0.1s);
    EXPECT_TRUE(instruction.nextArrow().visible());
    EXPECT_FALSE(demo.takesTouches());
    EXPECT_EQ(activity.score(), 0);
}

}  // namespace
}  // namespace velko::buttonsscissors

namespace velko::buttonsscissors {
namespace {

// The title fills the top quarter with uncut buttons on the board's 128-unit cells: ten columns and as many
// rows as the quarter needs, rounded up, each button in the middle of its cell, their colours running in
// reading order.
TEST(ButtonsScissorsTitle, UncutButtonsFillTheQuarterCellByCellInTheirColoursOrder) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "ButtonsScissors", .size = {1280, height}});
        std::vector<ColorButton*> buttons = titlePieces<ColorButton>(driver);
        // A quarter of 720 is 180 units, or 1.4 cells, and of 960 it is 240, or 1.9 cells; both
        // round up to 2 rows and so 20 buttons.
        const int rows = static_cast<int>(std::ceil(height / 4 / 128));
        ASSERT_EQ(std::ssize(buttons), 10 * rows) << height;
        // Puts the buttons in reading order, so that the index gives the cell: button 13 is in
        // column 3 of row 1, with its middle at 448, 192.
        std::ranges::sort(buttons, {}, [](const ColorButton* button) {
            const Point at = button->toStage({});
            return std::pair{at.y, at.x};
        });
        for (int i = 0; i < std::ssize(buttons); ++i) {
            const Point at = buttons[i]->toStage({});
            EXPECT_NEAR(at.x, (i % 10) * 128 + 64, 1e-6) << height << " button " << i;
            EXPECT_NEAR(at.y, (i / 10) * 128 + 64, 1e-6) << height << " button " << i;
            EXPECT_EQ(buttons[i]->type(), i % Board::COLORS) << height << " button " << i;
        }
    }
}

}  // namespace
}  // namespace velko::buttonsscissors
