#include "activity/composition/dozurerizi/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"

namespace velko::dozurerizi {
namespace {

constexpr Seconds FRAME = 1s / 30.0;
Random random(7);

/// A pond without a pair anywhere: a kind differs from those one and two cells away along its row and
/// one cell away up and down.
LineGrid stripes() {
    LineGrid grid(COLS, ROWS, KINDS, 20, random);
    for (int row = 0; row < ROWS; ++row) {
        for (int col = 0; col < COLS; ++col) grid.set({col, row}, (col + 2 * row) % KINDS);
    }
    return grid;
}

TEST(DozuReriziRulesTest, TheQueuesNextFrogComesFromTheBottomRowsOfThePond) {
    struct Case {
        const char* name;
        std::vector<std::pair<Cell, int>> changes;
        int expected;
    };
    // The bottom row reads 2 3 4 5 0 1 2 3, the row above 0 1 2 3 4 5 0 1, the one above that 4 5 0 1 2 3
    // 4 5.
    const std::vector<Case> cases{
        {"no kind lines up in the two bottom rows: the last cell of the row above the bottom", {}, 1},
        {"a pair side by side in the bottom row", {{{4, 4}, 5}}, 5},
        {"a pair one cell apart in the bottom row", {{{3, 4}, 3}}, 3},
        {"the bottom row before the row above", {{{2, 2}, 2}, {{6, 4}, 1}}, 1},
        {"a pair upright in the row above the bottom", {{{2, 2}, 2}}, 2},
        {"the leftmost pair of the bottom row", {{{7, 4}, 1}, {{1, 4}, 2}}, 2},
        // A pair upright in the two bottom rows, or the last cell, may give a kind that lines up nowhere in
        // the bottom row.
        {"a pair upright in the two bottom rows gives way to a kind that lines up in the bottom row",
         {{{1, 4}, 1}, {{5, 2}, 5}},
         5},
        {"no kind lines up in the bottom row: the first that lines up in the row above", {{{2, 3}, 3}}, 3},
    };
    for (const Case& each : cases) {
        LineGrid grid = stripes();
        for (const auto& [cell, kind] : each.changes) grid.set(cell, kind);
        EXPECT_EQ(getItemForStreak(grid), each.expected) << each.name;
    }
}

TEST(DozuReriziRulesTest, AFrogStaysOnlyWhereItCompletesALine) {
    LineGrid grid = stripes();
    grid.set({5, 4}, 5);                                  // 2 3 4 5 0 5 2 3
    grid.set({3, 2}, 3);                                  // above the 3 of the row above the bottom
    EXPECT_TRUE(searchStreakPossible(grid, 5, {4, 4}));   // between two of its kind
    EXPECT_TRUE(searchStreakPossible(grid, 3, {3, 4}));   // below two of its kind
    EXPECT_FALSE(searchStreakPossible(grid, 5, {6, 4}));  // beside one only
    EXPECT_EQ(grid.at({4, 4}), 0) << "the trial leaves the pond as it was";

    // A dealt pond holds no line, so a frog in the place of one of its own kind never makes one.
    LineGrid dealt(COLS, ROWS, KINDS, 20, random);
    for (int deal = 0; deal < 20; ++deal) {
        dealt.deal();
        for (int row = 0; row < ROWS; ++row) {
            for (int col = 0; col < COLS; ++col) {
                ASSERT_FALSE(searchStreakPossible(dealt, dealt.at({col, row}), {col, row}));
            }
        }
    }
}

class DozuReriziTest : public GameFixture<Game> {
protected:
    DozuReriziTest() : GameFixture({.game = "DozuRerizi"}) {
        player->startPlay();
        _streaks = game.board().listen(STREAK_SUCCESS, [this](int frogs) {
            cleared.push_back({engineTime(), frogs});
        });
        _results = game.listen(LEVEL_COMPLETE, [this](const LevelResult& level) {
            results.push_back({engineTime(), level.result});
        });
    }
    ~DozuReriziTest() override {
        _streaks.cancel();
        _results.cancel();
    }

    Board& board() const { return game.board(); }
    bool isStill() const { return board().isOpen() && !board().isBusy(); }
    void waitUntilStill() {
        driver.waitUntil([this] { return isStill(); });
    }
    void tapCell(Cell cell) { driver.tap(board().toStage(board().restOf(cell) - Point{0, TILE_SIZE / 2})); }
    std::vector<int> queueKinds() const {
        std::vector<int> kinds;
        for (int row = 0; row < ROWS; ++row) kinds.push_back(game.queue().getItem(row)->type());
        return kinds;
    }
    int clearedFrogs() const {
        int frogs = 0;
        for (const auto& [time, count] : cleared) frogs += count;
        return frogs;
    }

    std::vector<std::pair<Seconds, int>> cleared;
    std::vector<std::pair<Seconds, Result>> results;

private:
    Task _streaks;
    Task _results;
};

TEST_F(DozuReriziTest, ALeapThatLinesUpClearsAfterItsFlightAndTheQueueClosesUp) {
    // Four moves, which cannot reach the goal of ten clearings.
    for (int move = 0; move < 4; ++move) {
        waitUntilStill();
        cleared.clear();
        results.clear();
        const std::optional<Leap> leap = bestLeap(game);
        ASSERT_TRUE(leap);
        std::vector<int> expected = queueKinds();
        expected.erase(expected.begin() + leap->cell.row);
        const int before = activity.score();
        tapCell(leap->cell);
        const Seconds tapped = engineTime();
        EXPECT_FALSE(board().isOpen());
        driver.waitUntil([this] { return !results.empty(); });

        ASSERT_FALSE(cleared.empty());
        EXPECT_NEAR((cleared.front().first - tapped).count(), 0.8, FRAME.count() * 1.5);
        EXPECT_EQ(cleared.front().second, leap->cleared);
        EXPECT_EQ(activity.score() - before, STREAK_SCORE * clearedFrogs());
        EXPECT_EQ(results.back().second, SUCCESS);
        EXPECT_TRUE(board().isOpen());
        if (cleared.size() == 1 && cleared.front().second == 3) {
            EXPECT_NEAR((results.back().first - tapped).count(), 2.5, FRAME.count() * 2.5);
        }

        // The frogs below the one that left move up a slot, and a new one comes in at the bottom.
        std::vector<int> kinds = queueKinds();
        EXPECT_EQ(kinds.back(), getItemForStreak(board().grid()));
        kinds.pop_back();
        EXPECT_EQ(kinds, expected);
        EXPECT_THAT(board().grid().allInLines(), testing::IsEmpty());
        for (int row = 0; row < ROWS; ++row) {
            for (int col = 0; col < COLS; ++col) {
                const Item* frog = board().getItem({col, row});
                ASSERT_TRUE(frog);
                EXPECT_EQ(frog->type(), board().grid().at({col, row}));
                EXPECT_EQ(frog->position(),
                          (Point{col * TILE_SIZE + TILE_SIZE / 2, (row + 1) * TILE_SIZE - 10}));
            }
        }
    }
    EXPECT_EQ(activity.level(), 1);
}

TEST_F(DozuReriziTest, ALeapThatMissesFliesBackAndCostsOnlyItsTime) {
    waitUntilStill();
    const LineGrid before = board().grid();
    const std::vector<int> queue = queueKinds();
    Cell miss{};
    while (searchStreakPossible(before, queue[miss.row], miss)) {
        if (++miss.col == COLS) miss = {0, miss.row + 1};
        ASSERT_LT(miss.row, ROWS);
    }
    tapCell(miss);
    const Seconds tapped = engineTime();
    driver.wait(0.3s);
    EXPECT_FALSE(board().getItem(miss)->visible()) << "the tapped frog has dived";
    tapCell({(miss.col + 1) % COLS, miss.row});
    driver.waitUntil([this] { return board().isOpen(); });
    EXPECT_NEAR((engineTime() - tapped).count(), 1.2, FRAME.count() * 1.5);
    driver.wait(0.5s);

    EXPECT_TRUE(board().getItem(miss)->visible());
    EXPECT_EQ(game.queue().getItem(miss.row)->position(), Queue::restOf(miss.row));
    EXPECT_EQ(queueKinds(), queue);
    for (int row = 0; row < ROWS; ++row) {
        for (int col = 0; col < COLS; ++col) ASSERT_EQ(board().grid().at({col, row}), before.at({col, row}));
    }
    EXPECT_THAT(cleared, testing::IsEmpty());
    EXPECT_THAT(results, testing::IsEmpty());
    EXPECT_EQ(activity.score(), 0);
}

TEST_F(DozuReriziTest, ALevelEndsOnceItsGoalIsMetWithItsSecondsLeftAsPoints) {
    player->playUntil([this] { return activity.state() == BaseActivity::State::levelOut; });
    ASSERT_EQ(activity.state(), BaseActivity::State::levelOut);
    EXPECT_GE(cleared.size(), 10u);
    EXPECT_EQ(activity.score(), STREAK_SCORE * clearedFrogs() + activity.remainedTime());
    EXPECT_FALSE(game.takesTouches());
    const std::size_t heard = results.size();
    driver.wait(3s);
    EXPECT_EQ(results.size(), heard) << "a halted board reports nothing more";

    player->playUntil(
        [this] { return activity.level() == 2 && activity.state() == BaseActivity::State::gamePlay; });
    driver.wait(2s);
    EXPECT_GT(activity.remainedTime(), 80);
    EXPECT_LE(activity.remainedTime(), 85);
}

TEST_F(DozuReriziTest, TheTimeOutBeforeTheGoalEndsThePlay) {
    driver.waitUntil([this] { return activity.remainedTime() == 0; }, 70s);
    EXPECT_FALSE(game.isPlaying());
    player->playToTheEnd();
    EXPECT_EQ(activity.level(), 1);
    EXPECT_THAT(recordedScores(), testing::ElementsAre(BaseActivity::PATIENCE_SCORE));
}

// The title's wall of idle frogs fills the screen: fourteen columns of 96 and as many rows as reach its foot,
// each frog at its own size with its feet ten units above its cell's foot, row by row from the top left, the
// lower rows made first.
TEST(DozuReriziTitle, AWallOfFrogsFillsTheScreenInColumnsOf96) {
    inTitleAtEachHeight("DozuRerizi", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        const int cols = 14;
        const int rows = static_cast<int>(std::ceil(height / 96));
        std::vector<const Item*> frogs;
        for (const Item* frog : driver.findAll<Item>()) {
            if (picture.contains(*frog)) frogs.push_back(frog);
        }
        ASSERT_EQ(std::ssize(frogs), cols * rows);
        // Made from the bottom right back to the top left.
        for (int k = 0; k < cols * rows; ++k) {
            const int i = cols * rows - 1 - k;
            SCOPED_TRACE(i);
            const Item& frog = *frogs[static_cast<std::size_t>(k)];
            EXPECT_NEAR(frog.toStage().x, (i % cols) * 96 + 48, 0.01);
            EXPECT_NEAR(frog.toStage().y, (i / cols + 1) * 96 - 10, 0.01);
            EXPECT_NEAR(frog.toStage({1, 0}).x - frog.toStage().x, 1, 1e-9);
        }
    });
}

}  // namespace
}  // namespace velko::dozurerizi
