/*
 * Checks the game of four in a row on a bare Board, in whole plays through the driver, and in the
 * layout of its title and tutorial. The computer's answer follows from the board alone, so a list
 * of the player's columns fixes a whole game: plans are searched for on a Board and then tapped
 * out on the screen. Cells are {column, row}, with row 0 at the top and row 5 at the bottom. Taps
 * must wait until the ground takes touches again, after the computer's answer or a new board.
 */
#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::fourdiscs {
namespace {

/// Drops discs into the columns in turn, the player first, as the rules place them.
Board dropped(const std::vector<int>& cols, int level = 1) {
    // Board passes the turn on with each landing, so {0, 0, 1} means player, computer, player. A
    // named column must still have room, since value() throws on an empty optional.
    Board board(level);
    for (const int col : cols) board.land(board.landingCell(col).value());
    return board;
}

/// Player's columns, each answered by the computer, after which the board is full without a line of four.
const std::vector<int> DRAW_PLAN{0, 0, 0, 8, 8, 8, 8, 1, 1, 7, 7, 7, 7, 6,
                                 7, 3, 2, 2, 2, 3, 5, 5, 4, 4, 3, 5, 5};

/// The shortest list of the player's columns after which the computer has made a line of four.
std::optional<std::vector<int>> losingPlan(const Board& board, int depth) {
    // The depth counts the player's columns, not discs: each step of the recursion places one disc
    // for the player and one for the computer.
    if (depth == 0) return std::nullopt;
    // The search goes depth first from the middle column outwards and returns the first plan it
    // meets within the depth.
    for (const int col : COLUMN_ORDER) {
        const std::optional<Cell> cell = board.landingCell(col);
        if (!cell) continue;
        Board next = board;
        // A column that wins for the player or fills the board cannot lead to the computer's win,
        // so the search leaves it. The same goes below for an answer that fills the board.
        if (next.land(*cell) != Landing::turnPasses) continue;
        const Landing answer = next.land(next.computerChoice());
        if (answer == Landing::won) return std::vector<int>{col};
        if (answer != Landing::turnPasses) continue;
        if (std::optional<std::vector<int>> rest = losingPlan(next, depth - 1)) {
            rest->insert(rest->begin(), col);
            return rest;
        }
    }
    return std::nullopt;
}

TEST(FourDiscsBoard, DiscsFallToTheLowestFreeCell) {
    // Six discs fill column 0, from the player's at row 5 up to the computer's at row 0. The
    // seventh is the player's at (3, 5), so the next one there lands at row 4 and the computer is
    // to move.
    const Board board = dropped({0, 0, 0, 0, 0, 0, 3});
    struct Case {
        int col;
        std::optional<Cell> landing;
    };
    for (const auto& [col, landing] : std::vector<Case>{
             {0, std::nullopt}, {-1, std::nullopt}, {COLS, std::nullopt}, {3, Cell{3, 4}}, {8, Cell{8, 5}}}) {
        EXPECT_EQ(board.landingCell(col), landing) << "column " << col;
    }
    EXPECT_EQ(board.at({0, 0}), Owner::ai);
    EXPECT_EQ(board.at({0, 5}), Owner::player);
    EXPECT_EQ(board.discs(), 7);
    EXPECT_EQ(board.toMove(), Owner::ai);
}

TEST(FourDiscsBoard, OnlyALineOfExactlyFourWins) {
    // The player's 0, 1, 3 and 4 on the bottom row, the computer's above them.
    Board five = dropped({0, 0, 1, 1, 3, 3, 4, 4});
    // Column 2 closes the gap between 0, 1 and 3, 4, which makes a run of five at one stroke. It
    // counts as an ordinary move, and the turn goes to the computer, which then does the same one
    // row higher.
    EXPECT_EQ(five.land({2, 5}), Landing::turnPasses) << "five in a row";
    EXPECT_EQ(five.land({2, 4}), Landing::turnPasses) << "the computer's five";

    Board four = dropped({0, 0, 1, 1, 2, 2});
    EXPECT_EQ(four.land({3, 5}), Landing::won);
    EXPECT_EQ(four.discs(), 7);
}

TEST(FourDiscsBoard, TheComputerCompletesItsOwnFourRatherThanBlock) {
    // Both would complete four: the player at (3, 5), the computer at the top of column 8.
    const Board board = dropped({0, 8, 1, 8, 2, 8, 6});
    // The computer's three discs in column 8 fill rows 5, 4 and 3, so row 2 completes its four.
    EXPECT_EQ(board.computerChoice(), (Cell{8, 2}));
}

TEST(FourDiscsBoard, ThePlayersFiveComesBeforeTheComputersOwnFour) {
    const Board board = dropped({0, 8, 1, 8, 3, 8, 4});
    // The player holds 0, 1, 3 and 4 on the bottom row. The computer could complete its own four
    // at (8, 2), yet it takes the gap at column 2.
    EXPECT_EQ(board.computerChoice(), (Cell{2, 5}));
}

TEST(FourDiscsBoard, TheComputerBlocksTheLongestRun) {
    const Board board = dropped({4, 8, 4, 8, 4});
    // The player has three discs in column 4, the computer only two in column 8, so it caps the
    // player's run at row 2.
    EXPECT_EQ(board.computerChoice(), (Cell{4, 2}));
}

TEST(FourDiscsBoard, InTheTutorialOnlyTheSeventhColumnWins) {
    // Level 0 is the tutorial's position, which starts with ten discs already lying and the player
    // to move.
    ASSERT_EQ(Board(0).discs(), 10);
    for (int col = 0; col < COLS; ++col) {
        Board board(0);
        const Landing landing = board.land(board.landingCell(col).value());
        if (col == 6) {
            EXPECT_EQ(landing, Landing::won);
            continue;
        }
        ASSERT_EQ(landing, Landing::turnPasses) << "column " << col;
        // Both sides need the same cell: if the player leaves column 6 alone, the computer lands
        // there and wins at once.
        EXPECT_EQ(board.computerChoice(), (Cell{6, 2})) << "column " << col;
        EXPECT_EQ(board.land({6, 2}), Landing::won) << "column " << col;
    }
}

TEST(FourDiscsBoard, AFullBoardWithoutALineOfFourIsADraw) {
    // The plan's 27 columns and their 27 answers make 54 discs, which is 9 columns by 6 rows. The
    // computer therefore places the last disc, and its landing is the one that reports a full
    // board.
    Board board;
    Landing last = Landing::turnPasses;
    for (const int col : DRAW_PLAN) {
        ASSERT_EQ(board.land(board.landingCell(col).value()), Landing::turnPasses);
        last = board.land(board.computerChoice());
        if (last != Landing::turnPasses) break;
    }
    EXPECT_EQ(last, Landing::full);
    EXPECT_EQ(board.discs(), COLS * ROWS);
}

TEST(FourDiscsPlayer, WinsAnEmptyBoardWithNineDiscs) {
    const std::optional<std::vector<int>> plan = winningPlan(Board(), 5);
    ASSERT_TRUE(plan);
    // Five discs of the player's with the computer's four answers between them make the nine. The
    // search at depth 4 finds nothing, so no quicker win exists.
    EXPECT_EQ(plan->size(), 5);
    EXPECT_FALSE(winningPlan(Board(), 4));
}

// Plays FourDiscs through the driver, with a helper that turns a list of columns into taps.
class FourDiscsTest : public GameFixture<Game> {
protected:
    FourDiscsTest() : GameFixture({.game = "FourDiscs"}) {}

    void play(const std::vector<int>& cols) {
        for (const int col : cols) {
            // The wait covers both the computer's answer and the opening of the next board, so a
            // plan may follow straight on the one before.
            driver.waitUntil([this] { return ground().takesTouches(); });
            // The landing cell is read afresh for each tap, as both sides' discs have changed it.
            // The column must have room, because the optional is dereferenced unchecked.
            driver.tap(ground().stagePointOf(*ground().board().landingCell(col)));
        }
    }
    const PlayGround& ground() const { return game.playground(); }
};

TEST_F(FourDiscsTest, AWinScoresAHundredLessItsDiscsAndTheLeadAHundredMore) {
    player->startPlay();
    const std::vector<int> plan = winningPlan(Board(), 5).value();
    play(plan);
    // The win takes nine discs, and 100 - 9 = 91.
    driver.waitForText("+91", 1s);
    EXPECT_TRUE(driver.sees("YOU:  91"));
    driver.wait(2s);
    EXPECT_TRUE(driver.sees("GAME  2"));
    EXPECT_FALSE(ground().takesTouches()) << "the next board opens 3 s after the result";
    play(plan);
    driver.waitForText("YOU:  182", 1s);
    // The watch starts after the second result, when the dashboard already reads 182 and GAME 3,
    // so neither GAME 2 nor 91 is among its readings.
    DashboardWatch watch(driver);
    play(plan);
    driver.waitForText("+100", 3s);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), testing::ElementsAre(3 * 91 + 100));
    // The lead's hundred counts in the record, but the YOU box keeps the sum of the games.
    EXPECT_THAT(watch.readsOf("YOU:"), testing::ElementsAre("YOU:  182", "YOU:  273"));
    EXPECT_THAT(watch.readsOf("GAME"), testing::ElementsAre("GAME  3"));
}

TEST_F(FourDiscsTest, TheDashboardShowsTheNextGamesNumberWithTheResult) {
    player->startPlay();
    DashboardWatch watch(driver);
    play(winningPlan(Board(), 5).value());
    driver.waitForText("+91", 1s);
    // Both labels must change at the same moment, not merely both be seen in the end.
    EXPECT_EQ(watch.firstShows("GAME  2"), watch.firstShows("YOU:  91"));
}

TEST_F(FourDiscsTest, AFullBoardIsADrawThatScoresForNeitherSideAndTheNextGameFollows) {
    player->startPlay();
    play(DRAW_PLAN);
    driver.waitUntil([this] { return ground().board().isFull(); });
    driver.wait(1s);
    EXPECT_TRUE(driver.sees("GAME  2"));
    EXPECT_TRUE(driver.sees("YOU:  0"));
    EXPECT_TRUE(driver.sees("AI:  0"));
    // The drawn board is full and takes no more discs, so touches and a count of 0 together show
    // that a new board has opened.
    driver.waitUntil([this] { return ground().takesTouches(); }, 3s);
    EXPECT_EQ(ground().board().discs(), 0);
}

TEST_F(FourDiscsTest, TheComputerWinningEveryGameLeavesThePlayerTheLeastScore) {
    player->startPlay();
    // The plan is found once on an empty board and replayed on three levels, which relies on the
    // computer answering alike on each of them.
    const std::vector<int> plan = losingPlan(Board(), 8).value();
    // The computer's winning disc is the second of the last pair, so a plan of n columns ends with
    // 2n discs. Four columns would leave 100 - 8 = 92 points.
    const int points = 100 - 2 * static_cast<int>(plan.size());
    for (int level = 1; level <= 3; ++level) play(plan);
    driver.waitForText("AI:  " + std::to_string(3 * points));
    EXPECT_TRUE(driver.sees("YOU:  0"));
    player->playToTheEnd();
    // The player has won nothing, so the record holds the patience score instead of 0.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(BaseActivity::PATIENCE_SCORE));
    // A replay starts both totals afresh.
    player->startPlay();
    EXPECT_TRUE(driver.sees("AI:  0"));
}

TEST_F(FourDiscsTest, ATouchThatEndsBesideTheColumnsDropsNothing) {
    player->startPlay();
    driver.waitUntil([this] { return ground().takesTouches(); });
    const Rect board = ground().stageBounds();
    // The touch starts on the board and slides 20 past its right edge before it is let go, so the
    // place of release decides and not the place of the press.
    driver.down(board.center());
    driver.move({board.right() + 20, board.center().y});
    driver.up();
    driver.wait(1s);
    EXPECT_EQ(ground().board().discs(), 0);
    EXPECT_TRUE(ground().takesTouches());
}

TEST_F(FourDiscsTest, TheTutorialLaysItsPositionOutAgainAfterALoss) {
    player->takeTutorial(2);
    auto& instruction = *driver.find<BaseInstruction>();
    const PlayGround& demo = dynamic_cast<Game&>(instruction.demo()).playground();
    driver.waitUntil([&] { return demo.takesTouches(); });
    EXPECT_TRUE(demo.showsHint());
    // Any column but 6 lets the computer win with its next disc, so this tap is a sure loss.
    driver.tap(demo.stagePointOf(*demo.board().landingCell(0)));
    // Ten discs are the tutorial's starting position, which shows that the board was laid out anew
    // and not emptied.
    driver.waitUntil([&] { return demo.board().discs() == 10 && demo.takesTouches(); });
    EXPECT_FALSE(demo.showsHint());
    EXPECT_FALSE(instruction.nextArrow().visible());
    driver.tap(demo.stagePointOf(*demo.board().landingCell(6)));
    // Only the win brings the Next arrow; the loss before it did not.
    driver.waitUntil([&] { return instruction.nextArrow().visible(); });
    EXPECT_EQ(activity.score(), 0);
}

// The title's strip of the board runs across the whole width of the screen, cell against cell from its left
// edge to its right one, below the back control, and every cell holds a disc of one side or the other, the
// two sides by turns.
TEST(FourDiscsTitle, AStripOfTheBoardRunsAcrossTheWholeWidthWithADiscInEveryCell) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "FourDiscs", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<Rect> cells;
        std::vector<Point> players, computers;
        for (const Image* image : driver.findAll<Image>()) {
            // The screen holds other images too, so only those inside the title's picture count.
            if (!picture.contains(*image)) continue;
            const Rect bounds = image->stageBounds();
            if (image->texture() == texture("tex_tile")) cells.push_back(bounds);
            if (image->texture() == texture("disc_player")) players.push_back(bounds.center());
            if (image->texture() == texture("disc_ai")) computers.push_back(bounds.center());
        }
        ASSERT_FALSE(cells.empty()) << height;
        // The images come in no promised order from left to right, and the checks on neighbours
        // and on both ends need one.
        std::ranges::sort(cells, {}, &Rect::x);
        EXPECT_NEAR(cells.front().x, 0, 1e-6) << height;
        EXPECT_NEAR(cells.back().right(), stageRect().width, 1e-6) << height;
        EXPECT_GE(cells.front().y, BaseDashBoard::backControlBox().bottom()) << height;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            EXPECT_NEAR(cells[i].x, cells[i - 1].right(), 1e-6) << height << " cell " << i;
            EXPECT_NEAR(cells[i].y, cells[0].y, 1e-6) << height << " cell " << i;
        }
        EXPECT_EQ(players.size() + computers.size(), cells.size()) << height;
        // The sizes are unsigned, so 4 - 5 would wrap round to a huge number and fail: the
        // player's discs must equal the computer's or be one more.
        EXPECT_LE(players.size() - computers.size(), 1U) << height;
        for (const Rect& cell : cells) {
            const auto inCell = [&cell](const Point& at) { return cell.contains(at); };
            // One disc centre in each cell, with as many discs as cells, leaves no cell empty or
            // doubled and no disc outside the strip.
            EXPECT_EQ(std::ranges::count_if(players, inCell) + std::ranges::count_if(computers, inCell), 1)
                << height << " cell at " << cell.x;
        }
    }
}

// The tutorial's demo is the play's view from its tutorial position, at its own size from the screen's
// corner, so its board stands where the play lays it, below the dashboard's height.
TEST(FourDiscsTutorial, TheDemoStandsAtItsOwnSizeAsThePlayDoes) {
    expectTheDemoPlaced("FourDiscs", 1, [](double) { return Point{}; });
}

}  // namespace
}  // namespace velko::fourdiscs
