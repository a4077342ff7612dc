/*
 * Checks ZeroNumbers from its bare rules up to the running game. The first tests work on Level and
 * Sweeps alone or on the data file, and the rug and title tests look at layout on both screen
 * heights. The fixture starts play on the first board, 1 2 3, and its tests swipe blocks and
 * compare the values left. Expected values depend on that board and on the second one, so a change
 * to either in the data file changes these tests too.
 */
#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/DataError.h"

namespace velko::zeronumbers {
namespace {

// One row, three columns. A block here is given as row, column, value, while the Cell in a sweep
// is column first: {1, 0} is the middle cell of this row.
Level row123() {
    return {1, 3, {{0, 0, 1}, {0, 1, 2}, {0, 2, 3}}};
}

TEST(ZeroNumbersSweeps, EqualNumbersVanishAndOthersBecomeTheirSumOnTheNeighboursCell) {
    const Level level = row123();
    const Sweeps rules(level);
    const auto start = rules.start(level);
    // The 1 onto the 2 makes a 3 in the middle; one 3 onto the other cleans the board.
    const auto merged = rules.apply(start, {{0, 0}, Direction::right});
    // The state lists the cells from left to right with 0 for an empty one: 1 + 2 lands on the
    // target and the swept cell is emptied.
    EXPECT_EQ(merged, (std::vector<int>{0, 3, 3}));
    EXPECT_TRUE(rules.isSolved(rules.apply(merged, {{1, 0}, Direction::right})));
    // The 2 onto the 1 leaves 3, nothing, 3: two threes that can never meet.
    const auto stuck = rules.apply(start, {{1, 0}, Direction::left});
    EXPECT_EQ(stuck, (std::vector<int>{3, 0, 3}));
    EXPECT_TRUE(rules.moves(stuck).empty());
    // No sweep reaches an empty cell or leaves the board.
    EXPECT_EQ(rules.moves(start).size(), 4U);
    // The 3 stands in the last column, so a sweep to the right has no target. The four legal moves
    // are the 1 to the right, the 2 either way and the 3 to the left.
    EXPECT_FALSE(rules.target({{2, 0}, Direction::right}));
}

TEST(ZeroNumbersLevels, AreReadAsTheDataFileGivesThemAndBadOnesAreRefused) {
    Driver driver({.game = "ZeroNumbers"});
    const auto levels = Level::readAll(dataXML());
    ASSERT_EQ(levels.size(), 11U);
    // The fixture's tests count on the first board being 1 2 3.
    EXPECT_EQ(levels[0].blocks, row123().blocks);
    EXPECT_EQ(levels[10].rows, 4);
    EXPECT_EQ(levels[10].cols, 5);
    EXPECT_EQ(levels[10].blocks.size(), 13U);
    // In turn: a block in column 2 of a board with columns 0 and 1, two blocks on one cell, and a
    // block of value 0, which the rules use for an empty cell.
    for (const char* bad : {R"({"rows": 1, "cols": 2, "blocks": [[0, 2, 1]]})",
                            R"({"rows": 1, "cols": 2, "blocks": [[0, 1, 1], [0, 1, 2]]})",
                            R"({"rows": 1, "cols": 2, "blocks": [[0, 0, 0]]})"}) {
        EXPECT_THROW(Level::parse(bad), DataError) << bad;
    }
}

// The rug shows round every board, and stays on the screen where a tall board leaves little room below it.
TEST(ZeroNumbersRug, LiesUnderEveryBoardAndOnTheScreenAtBothHeights) {
    inPlayAtEachHeight<Game>("ZeroNumbers", [](Driver&, Game& game, double height) {
        const auto& layers = game.children();
        // The place in the list of children gives the drawing order, so a smaller number lies
        // further beneath.
        const auto depth = [&layers](const Node& node) {
            return std::ranges::find_if(layers, [&node](const auto& layer) { return layer.get() == &node; }) -
                   layers.begin();
        };
        EXPECT_LT(depth(game.mat()), depth(game.playground()));
        EXPECT_FALSE(game.mat().takesTouches());
        const int levels = static_cast<int>(Level::readAll(dataXML()).size());
        for (int level = 1; level <= levels; ++level) {
            SCOPED_TRACE(level);
            // Lays out each board directly, without having to solve the ones before it.
            game.prepare(level);
            const Rect board = game.playground().stageBounds();
            const Rect rug = game.mat().stageBounds();
            EXPECT_TRUE(rug.contains(board));
            EXPECT_GE(rug.x, 0);
            EXPECT_LE(rug.right(), 1280);
            EXPECT_GE(rug.y, 0);
            EXPECT_LE(rug.bottom(), height);
            // Equal margins on the left and right mean that the rug is centred on the board.
            EXPECT_DOUBLE_EQ(board.x - rug.x, rug.right() - board.right());
        }
    });
}

class ZeroNumbersTest : public GameFixture<Game> {
protected:
    // Waits until the board takes touches, so that a test's first swipe is not lost while it is
    // being laid out.
    ZeroNumbersTest() : GameFixture({.game = "ZeroNumbers"}) {
        player->startPlay();
        driver.waitUntil([this] { return game.playground().takesTouches(); });
    }

    // The column gives x and the row gives y, with half a tile added to reach the middle: cell {1,
    // 0} is 1.5 tiles across and 0.5 down.
    Point centreOf(Cell cell) const {
        return game.playground().toStage(
            {(cell.col + 0.5) * NumberBlock::TILE_SIZE, (cell.row + 0.5) * NumberBlock::TILE_SIZE});
    }
    // The wait lets the block finish moving, so the values can be read and the next sweep is
    // accepted.
    void sweep(Cell from, Direction direction) {
        driver.swipe(centreOf(from), direction);
        driver.wait(0.3s);
    }
    // Lists only the blocks that are left, so unlike the state in Sweeps it holds no zeros for
    // empty cells.
    std::vector<int> values() const {
        std::vector<int> found;
        for (const auto& block : game.playground().blocks()) found.push_back(block->value());
        return found;
    }
};

TEST_F(ZeroNumbersTest, TheMergedBlockStandsOnTheTargetAndACleanBoardPaysFifty) {
    sweep({0, 0}, Direction::right);
    ASSERT_EQ(values(), (std::vector<int>{3, 3}));
    // The values alone would be 3, 3 wherever the merged block stood, so its cell is checked as
    // well.
    EXPECT_TRUE(game.playground().blockAt({1, 0}));
    EXPECT_FALSE(game.playground().blockAt({0, 0}));
    sweep({1, 0}, Direction::right);
    EXPECT_TRUE(values().empty());
    EXPECT_EQ(activity.score(), 50);
    driver.waitUntil([this] { return activity.level() == 2 && game.playground().takesTouches(); });
    EXPECT_EQ(values().size(), 4U);
}

TEST_F(ZeroNumbersTest, ASweepFromAnEmptyCellMovesNothingThoughTheLastTouchBeganOnABlock) {
    // These two sweeps clear the first board, to reach the second with its empty cells.
    sweep({0, 0}, Direction::right);
    sweep({1, 0}, Direction::right);
    driver.waitUntil([this] { return activity.level() == 2 && game.playground().takesTouches(); });
    ASSERT_EQ(values(), (std::vector<int>{1, 1, 4, 2}));
    // A tap on the first 1 that is no sweep, then a sweep that begins on the empty cell below it.
    driver.tap(centreOf({0, 0}));
    // If the game kept the block from the earlier tap, this swipe would push the first 1 to the
    // right.
    sweep({0, 1}, Direction::right);
    EXPECT_EQ(values(), (std::vector<int>{1, 1, 4, 2}));
    // A sweep onto an empty cell or over the edge changes nothing either.
    sweep({1, 1}, Direction::left);
    sweep({2, 0}, Direction::right);
    EXPECT_EQ(values(), (std::vector<int>{1, 1, 4, 2}));
    // A refused sweep must not leave the board locked.
    EXPECT_TRUE(game.playground().takesTouches());
}

TEST_F(ZeroNumbersTest, ReplayLaysTheBoardOutAgainButNotWhileABlockMoves) {
    sweep({1, 0}, Direction::left);
    ASSERT_EQ(values(), (std::vector<int>{3, 3}));
    driver.tap(game.replayButton());
    EXPECT_EQ(values(), (std::vector<int>{1, 2, 3}));
    // Swipes without the helper's wait, so that the tap on replay falls while the block is still
    // moving.
    driver.swipe(centreOf({0, 0}), Direction::right);
    driver.tap(game.replayButton());
    driver.wait(0.3s);
    // Had the replay counted, the values would be back at 1, 2, 3.
    EXPECT_EQ(values(), (std::vector<int>{3, 3}));
    EXPECT_EQ(activity.score(), 0);
}

// The title's row of the numbers 1 to 10 spans the whole width at the blocks' own size, its foot on the
// band's top.
TEST(ZeroNumbersTitle, TenBlocksSpanTheWidthWithTheirFootOnTheBandsTop) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "ZeroNumbers", .size = {1280, height}});
        std::vector<NumberBlock*> blocks = titlePieces<NumberBlock>(driver);
        ASSERT_EQ(blocks.size(), 10U) << height;
        // The pieces may be found in any order, so they are sorted from left to right before being
        // matched with 1 to 10.
        std::ranges::sort(blocks, {}, [](const NumberBlock* block) { return block->toStage({0, 0}).x; });
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(blocks[i]->value(), static_cast<int>(i) + 1) << height;
            // Ten blocks of 128 fill the width of 1280. Their tops lie at 180 - 128 = 52 on the
            // low screen and at 240 - 128 = 112 on the tall one.
            EXPECT_EQ(blocks[i]->toStage({0, 0}),
                      (Point{128.0 * static_cast<double>(i), std::floor(height / 4) - 128}))
                << height << ": block " << i;
            EXPECT_EQ(blocks[i]->toStage({128, 128}) - blocks[i]->toStage({0, 0}), (Point{128, 128}))
                << height << ": block " << i << " at its own size";
        }
    }
}

}  // namespace
}  // namespace velko::zeronumbers
