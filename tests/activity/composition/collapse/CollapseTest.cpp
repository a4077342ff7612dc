/*
 * Checks Collapse from the bare board up to the running game. The board tests draw walls as text
 * and compare the items after removing, falling and closing up, in that order. The game tests
 * drive a real session: they wait until the game takes taps, choose cells from its current board
 * or from the player's plan, and tap their spots on the stage. The last two cover the tutorial's
 * demo wall and the title picture.
 */
#include "activity/composition/collapse/Game.h"

#include <map>

#include "activity/GameFixture.h"
#include "activity/common/TitleWall.h"
#include "activity/composition/collapse/Player.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"

namespace velko::collapse {
namespace {

/// Rows from the top, one letter a gift ('.' for none), each as wide as the board.
Board boardOf(std::vector<std::string> rows) {
    Grid<int> items(COLS, ROWS, EMPTY_TILE);
    // Missing rows are added empty on top, so a drawing stands on the floor of the board: with six
    // rows, the first of three drawn rows is row 3.
    rows.insert(rows.begin(), ROWS - rows.size(), std::string(COLS, '.'));
    for (const Cell cell : items.cells()) {
        // `at` throws on a row drawn too short, instead of reading past it.
        const char gift = rows.at(cell.row).at(cell.col);
        if (gift != '.') items[cell] = gift - 'a';
    }
    return Board(std::move(items));
}

// The map is sorted by kind and has no entry for a kind that does not occur, so its size is the
// number of kinds present.
std::map<int, int> countsOf(const std::vector<int>& kinds) {
    std::map<int, int> counts;
    for (const int kind : kinds) ++counts[kind];
    return counts;
}

TEST(CollapseBoard, DealsTheKindsAsEvenlyAsTheCellsAllowTheFirstOnesFirst) {
    const std::map<int, std::vector<int>> expected{
        {2, {36, 36}},
        {5, {15, 15, 14, 14, 14}},
        {7, {11, 11, 10, 10, 10, 10, 10}},
        {10, {8, 8, 7, 7, 7, 7, 7, 7, 7, 7}},
        {11, {7, 7, 7, 7, 7, 7, 6, 6, 6, 6, 6}},
    };
    for (const auto& [kinds, each] : expected) {
        std::vector<int> counts;
        for (const auto& [kind, count] : countsOf(Board::pool(kinds))) counts.push_back(count);
        // The 72 cells divided by 5 kinds give 14 each and 2 over, so the first two kinds get 15.
        EXPECT_EQ(counts, each) << kinds << " kinds";
        Random random(kinds);
        const Board dealt = Board::dealt(kinds, random);
        // Dealing may only change the places of the pool's gifts, never how many there are of a
        // kind.
        EXPECT_EQ(countsOf({dealt.items().begin(), dealt.items().end()}), countsOf(Board::pool(kinds)));
    }
}

TEST(CollapseBoard, AGroupIsJoinedThroughSidesOnly) {
    const Board board = boardOf({
        "aab.........",
        "bab.........",
        "baab........",
    });
    EXPECT_THAT(board.group({0, 3}),
                testing::UnorderedElementsAre(Cell{0, 3}, Cell{1, 3}, Cell{1, 4}, Cell{1, 5}, Cell{2, 5}));
    // The tapped cell comes first in its group.
    EXPECT_EQ(board.group({0, 3}).front(), (Cell{0, 3}));
    // Beside the group, but touching it only at a corner.
    EXPECT_THAT(board.group({2, 3}), testing::ElementsAre(Cell{2, 3}, Cell{2, 4}));
    EXPECT_THAT(board.group({3, 5}), testing::ElementsAre(Cell{3, 5}));
    // An empty cell and a cell off the board both give an empty group, not an error.
    EXPECT_TRUE(board.group({5, 5}).empty());
    EXPECT_TRUE(board.group({-1, 5}).empty());
}

TEST(CollapseBoard, GiftsFallInTheirOrderAndColumnsCloseUpToTheLeft) {
    Board board = boardOf({
        "c..d........",
        "a..e........",
        "b.ab.......f",
        "a.ab.......g",
    });
    // Takes both `a` gifts out of the first column from between and below the others, so `c` and
    // `b` must land in their old order.
    board.remove({{0, 3}, {0, 5}});
    // This empties the third column, one of the gaps that closing up has to remove.
    board.remove(board.group({2, 4}));
    board.fall();
    EXPECT_EQ(board.items(), boardOf({
                                         "...d........",
                                         "...e........",
                                         "c..b.......f",
                                         "b..b.......g",
                                     })
                                 .items());
    const std::vector<Move> moves = board.closeColumns();
    EXPECT_EQ(board.items(), boardOf({
                                         ".d..........",
                                         ".e..........",
                                         "cbf.........",
                                         "bbg.........",
                                     })
                                 .items());
    // One move per gift that changes place: four from the column of `d` and two from that of `f`.
    // The first column stays where it is.
    EXPECT_EQ(moves.size(), 6);
    EXPECT_TRUE(board.closeColumns().empty());
}

// The walls are dealt at random, but any wall can be cleared: every tap on a gift takes at least that one.
TEST(CollapseBoard, EveryWallIsClearedByAnyTapsAndByThePlayersPlan) {
    Random random(7);
    for (int kinds = 2; kinds <= 11; ++kinds) {
        Board board = Board::dealt(kinds, random);
        const Board dealt = board;
        const std::vector<Cell> cells = board.items().cells();
        // Each tap takes at least one gift, so as many taps as cells are enough; the limit also
        // ends the loop if a wall does not empty.
        for (int taps = 0; !board.isEmpty() && taps < COLS * ROWS; ++taps) {
            Cell tap = cells[random.below(cells.size())];
            while (board.kindAt(tap) == EMPTY_TILE) tap = cells[random.below(cells.size())];
            board = afterTaking(board, board.group(tap));
        }
        EXPECT_TRUE(board.isEmpty()) << kinds << " kinds";

        const Plan planned = plan(dealt, false);
        board = dealt;
        int loneTaps = 0;
        // Each planned cell refers to the wall as the taps before it left it, so the plan only
        // makes sense replayed in order.
        for (const Cell tap : planned.taps) {
            const std::vector<Cell> group = board.group(tap);
            ASSERT_FALSE(group.empty());
            loneTaps += group.size() == 1;
            board = afterTaking(board, group);
        }
        EXPECT_TRUE(board.isEmpty()) << kinds << " kinds";
        EXPECT_EQ(planned.loneTaps, loneTaps);
        // Every gift brings one point and every lone tap costs ten: three lone taps would leave 72
        // - 30 = 42. The plan's sum does not stop at 0, as the game's score does.
        EXPECT_EQ(planned.points, COLS * ROWS - 10 * loneTaps);
    }
}

class CollapseTest : public GameFixture<Game> {
protected:
    CollapseTest() : GameFixture({.game = "Collapse"}) { player->startPlay(); }

    // Waits first, because a tap on a wall that is still moving does not count.
    void tapWhenReady(Cell cell) {
        driver.waitUntil([this] { return game.takesTaps(); });
        driver.tap(game.stageSpotOf(cell));
    }
    // Returns the first cell, in grid order, whose group is a single gift or, with `lone` false, a
    // larger one. Empty cells have groups of size 0 and are passed over.
    std::optional<Cell> findGroup(bool lone) const {
        for (const Cell cell : game.board().items().cells()) {
            const std::size_t size = game.board().group(cell).size();
            if (size > 0 && (size == 1) == lone) return cell;
        }
        return {};
    }
};

TEST_F(CollapseTest, AGroupBringsAPointAGiftAndALoneGiftCostsTenThenBringsItsOwn) {
    driver.waitUntil([this] { return game.takesTaps(); });
    const Cell group = findGroup(false).value();
    const int size = static_cast<int>(game.board().group(group).size());
    tapWhenReady(group);
    driver.waitForText("SCORE  " + std::to_string(size), 0.2s);
    // With less than ten, the lone gift takes the score to 0, and its going to 1.
    while (activity.score() >= 10) {
        tapWhenReady(plan(game.board(), false).taps.front());
        driver.wait(0.1s);
    }
    driver.waitUntil([this] { return game.takesTaps(); });
    const std::optional<Cell> lone = findGroup(true);
    // The wall is random, so a missing lone gift is no failure of the rule under test.
    if (!lone) GTEST_SKIP() << "this wall has no lone gift";
    tapWhenReady(*lone);
    // The short limit matters: the score is read between the loss of ten and the gift's own point.
    driver.waitForText("-10", 0.05s);
    EXPECT_EQ(activity.score(), 0);
    driver.waitForText("SCORE  1", 0.2s);
    EXPECT_EQ(game.board().kindAt(*lone), EMPTY_TILE);
}

// The gifts above the group may already be falling when the second tap comes; once the wall has settled, it
// shows the first group taken and nothing else.
TEST_F(CollapseTest, TheTapsWaitForTheWallToSettle) {
    driver.waitUntil([this] { return game.takesTaps(); });
    const Board start = game.board();
    const Cell group = findGroup(false).value();
    tapWhenReady(group);
    EXPECT_FALSE(game.takesTaps());
    // This tap comes while the first removal is still running and aims at a gift left on the wall.
    driver.tap(game.stageSpotOf(plan(game.board(), false).taps.front()));
    driver.waitUntil([this] { return game.takesTaps(); }, 0.5s);
    // The expected wall is worked out from the copy made before either tap.
    EXPECT_EQ(game.board().items(), afterTaking(start, start.group(group)).items())
        << "a tap during the removal counted";
}

TEST_F(CollapseTest, EachWallHasOneKindMoreAndOnlyTheLastPaysTheSecondsLeft) {
    std::vector<int> kinds;
    for (int wall = 1; wall <= 10; ++wall) {
        // An emptied wall must not be taken for the next one, hence the wait for gifts as well.
        driver.waitUntil([this] { return game.takesTaps() && !game.board().isEmpty(); });
        ASSERT_EQ(activity.level(), wall);
        std::map<int, int> counts = countsOf({game.board().items().begin(), game.board().items().end()});
        kinds.push_back(static_cast<int>(counts.size()));
        // The plan is made once per wall; waiting before each tap lets the wall settle into the
        // state that the next planned cell refers to.
        for (const Cell tap : plan(game.board(), false).taps) tapWhenReady(tap);
    }
    driver.waitUntil([this] { return game.board().isEmpty(); });
    // Read with the last wall empty but the bonus still to come, so that the next change of score
    // is the bonus.
    const int score = activity.score();
    // The clock stops as the bonus comes.
    driver.waitUntil([&] { return activity.score() != score; }, 1s);
    const int secondsLeft = activity.remainedTime();
    EXPECT_THAT(kinds, testing::ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_GT(secondsLeft, 0);
    player->playToTheEnd();
    EXPECT_EQ(activity.score(), score + secondsLeft);
    // The recorded score is never below `PATIENCE_SCORE`, however little was won.
    EXPECT_EQ(recordedScores(), std::vector{std::max(BaseActivity::PATIENCE_SCORE, activity.score())});
    EXPECT_EQ(activity.level(), 10);
}

TEST_F(CollapseTest, TimeRunningOutUnderARemovalStillsTheWallWithoutABonus) {
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 400s);
    // Goes far enough into the last second for the time to run out during the removal started
    // below.
    driver.wait(0.85s);
    ASSERT_TRUE(game.takesTaps());
    const Cell tapped = findGroup(false).value();
    Board taken = game.board();
    // Removed but not fallen: the holes must still be there at the end.
    taken.remove(taken.group(tapped));
    // The tapped group still pays its points, though the time runs out under it.
    const int score = activity.score() + static_cast<int>(game.board().group(tapped).size());
    driver.tap(game.stageSpotOf(tapped));
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::wait; }, 0.5s);
    // Gives the gifts time to fall, so that a wall that kept moving would show.
    driver.wait(1s);
    EXPECT_EQ(game.board().items(), taken.items()) << "the gifts fell after the time ran out";
    player->playToTheEnd();
    EXPECT_EQ(recordedScores(), std::vector{std::max(BaseActivity::PATIENCE_SCORE, score)});
}

/// The taps of the largest groups first, with the removals they take to empty the wall.
std::vector<Cell> largestFirst(Board board) {
    std::vector<Cell> taps;
    while (!board.isEmpty()) {
        const auto groups = groupsOf(board);
        // Refers into `groups`, which therefore has to outlive its use below. Among equally large
        // groups the first is taken.
        const auto& largest =
            *std::ranges::max_element(groups, {}, [](const auto& group) { return group.size(); });
        taps.push_back(largest.front());
        // The next groups are sought on the settled wall, as the game would show it. Each round
        // takes at least one gift, so the loop ends.
        board = afterTaking(board, largest);
    }
    return taps;
}

// Most demo walls take five removals or more; one that empties sooner must still let the player go on.
TEST(CollapseTutorial, ADemoWallEmptiedBeforeTheFifthRemovalOpensTheWayOn) {
    // Looks for the first seed whose demo wall empties in fewer than five removals, plays that one
    // and stops; finding none is a failure.
    for (std::uint64_t seed = 1; seed < 40; ++seed) {
        Driver driver({.game = "Collapse", .seed = seed});
        ScriptedPlayer::forRunningGame(driver)->takeTutorial(2);
        BaseInstruction& tutorial = *driver.find<BaseInstruction>();
        // The reference cast throws if the demo is some other game.
        auto& demo = dynamic_cast<Game&>(tutorial.demo());
        const std::vector<Cell> taps = largestFirst(demo.board());
        if (taps.size() >= 5) continue;
        for (const Cell tap : taps) {
            driver.waitUntil([&demo] { return demo.takesTaps(); });
            // The arrow must still be hidden before each tap, or its appearance at the end would
            // prove nothing.
            EXPECT_FALSE(tutorial.nextArrow().visible());
            driver.tap(demo.stageSpotOf(tap));
        }
        driver.waitUntil([&tutorial] { return tutorial.nextArrow().visible(); }, 2s);
        EXPECT_TRUE(demo.board().isEmpty());
        return;
    }
    FAIL() << "no demo wall empties so soon";
}

// The title lays a wall of gifts of every kind in turn, unscaled, fourteen columns of 96 from the top-left
// corner over the top half of the screen, at either height.
TEST(CollapseTitle, GiftsOfEveryKindFillFourteenColumnsOverTheTopHalf) {
    // At a height of 960 the top half is 480, so five rows of 96 and 70 tiles in all.
    inTitleAtEachHeight("Collapse", [&](Driver& driver, double height) {
        expectTitleWall(driver, textures("item_"), TILE_SIZE, height);
    });
}

}  // namespace
}  // namespace velko::collapse
