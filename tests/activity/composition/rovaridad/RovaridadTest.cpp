/*
 * Plays Rovaridad through the driver and checks its swaps, its selection, the end of its time and
 * its title. The fixture starts play at once and logs the engine time and tile count of each
 * streak signal. The tests hold that log against the score, ten points a tile, and against the
 * grid. A swap is made only by two taps on an open board, so the tests wait for it to open or for
 * a set moment near the end.
 */
#include "activity/composition/rovaridad/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/TitleWall.h"

namespace velko::rovaridad {
namespace {

// The unit of the time tolerances: 1.5 frames allow 0.05 s either way, and 2.5 about 0.083 s.
constexpr Seconds FRAME = 1s / 30.0;

class RovaridadTest : public GameFixture<Game> {
protected:
    RovaridadTest() : GameFixture({.game = "Rovaridad"}) {
        player->startPlay();
        _streaks = board().listen(STREAK_SUCCESS, [this](int tiles) {
            cleared.push_back({engineTime(), tiles});
        });
    }
    // The listener writes to this object, so it is cancelled before the members and the board go.
    ~RovaridadTest() override { _streaks.cancel(); }

    CascadeBoard& board() const { return game.board(); }
    // Both must hold: a board may take touches or be idle without being ready for a swap.
    bool isOpen() const { return board().takesTouches() && !board().isBusy(); }
    void waitUntilOpen() {
        driver.waitUntil([this] { return isOpen(); });
    }
    void tapCell(Cell cell) { driver.tap(board().toStage(board().centerOf(cell))); }
    /// Makes the best swap there is, and says when its second tap came.
    Seconds swapBest() {
        const std::optional<LineSwap> swap = bestSwap(board().grid());
        if (!swap) throw DriveError("the board offers no swap");
        // The first tap selects and the second, on a neighbour, swaps. No neighbour of the first
        // cell may be selected beforehand, or the first tap would already try a swap.
        tapCell(swap->from);
        tapCell(swap->from.neighbor(swap->direction));
        return engineTime();
    }
    int clearedTiles() const {
        int tiles = 0;
        for (const auto& [time, count] : cleared) tiles += count;
        return tiles;
    }
    bool holdsEmptyCells() const {
        const LineGrid& grid = board().grid();
        for (int row = 0; row < grid.rows(); ++row) {
            for (int col = 0; col < grid.cols(); ++col) {
                if (grid.at({col, row}) == LineGrid::EMPTY) return true;
            }
        }
        return false;
    }

    std::vector<std::pair<Seconds, int>> cleared;

private:
    Task _streaks;
};

TEST_F(RovaridadTest, ASwapClearsAfterItsSlideAndOnlyTheLastCheckOpensTheBoardAgain) {
    EXPECT_EQ(board().grid().rows(), 10);
    bool sawLoneLine = false;
    for (int swap = 0; swap < 12; ++swap) {
        waitUntilOpen();
        // Emptied for each swap, so that the first entry is this swap's own clearing and the sum
        // holds its tiles alone.
        cleared.clear();
        const int before = activity.score();
        const Seconds tapped = swapBest();
        // The board has to close with the second tap itself, before any frame is waited for.
        EXPECT_FALSE(board().takesTouches());
        waitUntilOpen();
        const Seconds opened = engineTime();

        ASSERT_FALSE(cleared.empty());
        EXPECT_NEAR((cleared.front().first - tapped).count(), 0.7, FRAME.count() * 1.5);
        EXPECT_LT(cleared.back().first, opened);
        // A swap that clears 3 tiles and then 4 more must add 70.
        EXPECT_EQ(activity.score() - before, 10 * clearedTiles());
        // One signal means one clearing, the only case with a fixed length; each further one may
        // lengthen the wait.
        if (cleared.size() == 1) {
            // Slide, fade, fall, refill and check: the timeline of a single line, to the frame.
            EXPECT_NEAR((opened - tapped).count(), 2.4, FRAME.count() * 2.5);
            sawLoneLine = true;
        } else {
            EXPECT_GT(opened - tapped, 2.4s);
        }

        EXPECT_THAT(board().grid().allInLines(), testing::IsEmpty());
        EXPECT_FALSE(holdsEmptyCells());
        for (int row = 0; row < board().grid().rows(); ++row) {
            for (int col = 0; col < COLS; ++col) {
                const Node* tile = board().tileAt({col, row});
                ASSERT_TRUE(tile);
                // Compared exactly: a tile that stops a fraction short of its cell fails.
                EXPECT_EQ(tile->position(), board().centerOf({col, row}));
                EXPECT_EQ(tile->alpha(), 1);
            }
        }
    }
    // Had all twelve swaps cleared more than once, the exact timeline would have gone unchecked.
    EXPECT_TRUE(sawLoneLine);
}

TEST_F(RovaridadTest, TapsSelectOrMoveTheSelectionAndARefusedSwapChangesNothing) {
    waitUntilOpen();
    const LineGrid before = board().grid();
    // Walks down the first column to a cell whose swap with its right neighbour makes no line.
    Cell first{};
    while (before.wouldLine(first, first.neighbor(Direction::right))) ++first.row;
    const Cell refused = first.neighbor(Direction::right);
    const Cell diagonal = first + Cell{1, 1};

    tapCell(first);
    // A second tap on the selected cell must leave it selected.
    tapCell(first);
    EXPECT_EQ(board().selected(), first);
    // A diagonal cell is no neighbour, so the selection moves there and no swap is tried.
    tapCell(diagonal);
    EXPECT_EQ(board().selected(), diagonal);
    tapCell(first);
    EXPECT_EQ(board().selected(), first);
    // A neighbour that makes no line drops the selection, and the board is open again without a
    // wait.
    tapCell(refused);
    EXPECT_EQ(board().selected(), std::nullopt);
    EXPECT_TRUE(isOpen());
    // Longer than the 2.4 s of a single line, so that a late clearing would show.
    driver.wait(3s);
    EXPECT_THAT(cleared, testing::IsEmpty());
    EXPECT_EQ(activity.score(), 0);
    for (int row = 0; row < before.rows(); ++row) {
        for (int col = 0; col < COLS; ++col) ASSERT_EQ(board().grid().at({col, row}), before.at({col, row}));
    }
}

TEST_F(RovaridadTest, TheTimeOutHaltsACascadeWhereItStands) {
    driver.waitUntil([this] { return activity.remainedTime() == 2; }, 130s);
    // Leaves about 1.4 s: enough for the 0.7 s until a line clears, too little for the 2.4 s of
    // its whole timeline.
    driver.wait(0.6s);
    const Seconds tapped = swapBest();  // its line clears before the end, and its refill would come after
    driver.waitUntil([this] { return activity.remainedTime() == 0; });
    driver.wait(1s);
    // Only the swap's own clearings, one for each of the two tiles that it put in a line.
    ASSERT_THAT(cleared, testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(2))));
    for (const auto& [time, tiles] : cleared) EXPECT_NEAR((time - tapped).count(), 0.7, FRAME.count() * 1.5);
    // The cells just cleared are still empty a second after the end, so no refill ran on.
    EXPECT_TRUE(holdsEmptyCells());
    const int score = activity.score();
    EXPECT_EQ(score, 10 * clearedTiles());
    player->playToTheEnd();
    // The recorded score equals the one read at the halt, so nothing was added on the way to the
    // end.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(score));
}

TEST_F(RovaridadTest, ASwapInTheLastMomentBringsNothing) {
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 130s);
    // Leaves about 0.5 s, less than the 0.7 s a line needs to clear, so the swap cannot score.
    driver.wait(0.5s);
    swapBest();
    player->playToTheEnd();
    EXPECT_THAT(cleared, testing::IsEmpty());
    // A game without a clearing is recorded with this score instead of zero.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(BaseActivity::PATIENCE_SCORE));
}

// The title lays twenty columns of jewels, unscaled, row by row from the top-left corner over the top half of
// the screen, every kind in turn, at either height.
TEST(RovaridadTitle, JewelsOfEveryKindFillTwentyColumnsOverTheTopHalf) {
    inTitleAtEachHeight("Rovaridad", [&](Driver& driver, double height) {
        expectTitleWall(driver, textures("item_"), TILE_SIZE, height);
    });
}

}  // namespace
}  // namespace velko::rovaridad
