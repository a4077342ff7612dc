/*
 * Checks EightSquare from its rules up to the running game. The plot and the cycle of plates are
 * tested as plain data, with no driver; the layout, play and tutorial tests run the game through
 * one. They wait for isReady before they go on, because a plate still moving or a board that takes
 * no touches would spoil a drag or a measurement. Moves come from the planner where the aim is to
 * score, and from a search of the test's own where the aim is to jam the plot.
 */
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::eightsquare {
namespace {

Turf turf(const std::vector<std::vector<int>>& rows) {
    return turfFrom(rows);
}

TEST(EightSquarePlot, APlateLiesWhollyOnThePlotWithItsTurfOnBareCells) {
    Plot plot;
    const Turf corner = turf({{1, 1}, {0, 1}});
    struct Case {
        Cell at;
        bool fits;
    };
    // The plate is two cells each way, so on a plot of eight its corner may go as far as 6; at 7
    // its second column or row would be cell 8, outside.
    for (const auto& [at, fits] : std::vector<Case>{{{0, 0}, true},
                                                    {{6, 6}, true},
                                                    {{7, 0}, false},
                                                    {{0, 7}, false},
                                                    {{-1, 0}, false},
                                                    {{0, -1}, false}}) {
        EXPECT_EQ(plot.fits(corner, at), fits) << at.col << ", " << at.row;
    }
    ASSERT_TRUE(plot.lay(turf({{1}}), {0, 1}));
    // The bare corner of the plate may lie on grass; its turf may not.
    EXPECT_TRUE(plot.fits(corner, {0, 0}));
    // At -1 the plate's right column lies on column 0, where its turf meets the grass of row 1,
    // and its left column is off the plot as well.
    EXPECT_FALSE(plot.fits(corner, {-1, 0}));
    EXPECT_FALSE(plot.lay(turf({{1, 1}}), {0, 1}));
}

TEST(EightSquarePlot, ARowAndAColumnFullAtOnceClearFifteenCellsEachCountedOnce) {
    Plot plot;
    // The crossing cell {3, 5} is left out of both lines, so 7 + 7 cells are laid and neither line
    // is full until the last one comes.
    for (int i = 0; i < Plot::COLS; ++i) {
        if (i != 3) {
            ASSERT_TRUE(plot.lay(turf({{1}}), {i, 5}));
        }
        if (i != 5) {
            ASSERT_TRUE(plot.lay(turf({{1}}), {3, i}));
        }
    }
    EXPECT_TRUE(plot.fullLines().empty());
    ASSERT_TRUE(plot.lay(turf({{1}}), {3, 5}));
    const std::vector<Cell> cells = plot.fullLines();
    // The row and the column share one cell: 8 + 8 - 1 = 15.
    ASSERT_EQ(cells.size(), 15u);
    // The column comes first, from the top.
    EXPECT_EQ(cells.front(), (Cell{3, 0}));
    EXPECT_EQ(std::set<Cell>(cells.begin(), cells.end()).size(), 15u);
    plot.clear(cells);
    EXPECT_FALSE(plot.isGrassed({3, 5}));
}

TEST(EightSquarePlot, APlaceIsFoundRowsFirstAndNoneWhenThePlotIsTooFull) {
    Plot plot;
    const Turf bar = turf({{1, 1, 1, 1}});
    EXPECT_EQ(plot.placeFor(bar), (Cell{0, 0}));
    for (int row = 0; row < Plot::ROWS; ++row) {
        for (int col = 0; col < Plot::COLS; ++col) {
            // Grass on every fourth diagonal leaves at most three bare cells side by side: in row
            // 0 columns 0 and 4 are grassed, so a bar of four fits nowhere and a bar of three
            // first fits at column 1.
            if ((col + row) % 4 == 0) plot.lay(turf({{1}}), {col, row});
        }
    }
    EXPECT_EQ(plot.placeFor(bar), std::nullopt);
    EXPECT_EQ(plot.placeFor(turf({{1, 1, 1}})), (Cell{1, 0}));
}

TEST(EightSquareCycle, EveryPlateComesOnceAndAnyThreeInARowFromThreeGroups) {
    std::vector<std::vector<int>> groups;
    std::map<int, int> groupOf;
    for (int group = 0; group < 7; ++group) {
        groups.push_back({});
        for (int member = 1; member <= 4; ++member) {
            // Group 0 holds plates 1 to 4, group 1 holds 5 to 8, and so on up to 28.
            groups.back().push_back(4 * group + member);
            groupOf[4 * group + member] = group;
        }
    }
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        const std::vector<int> cycle = makeCycle(groups, random);
        ASSERT_EQ(std::set<int>(cycle.begin(), cycle.end()).size(), 28u);
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            // The cycle is a ring: the indices wrap at 28, so the last plates are also held
            // against the first ones.
            const std::set<int> three{groupOf[cycle[i]], groupOf[cycle[(i + 1) % 28]],
                                      groupOf[cycle[(i + 2) % 28]]};
            ASSERT_EQ(three.size(), 3u) << "seed " << seed << " at " << i;
        }
    }
}

// Under its crate and garden the play keeps the places its rules give: the plot at x 704, in the middle of
// what the dashboard leaves, and each waiting plate in the left half, centred on the same height.
TEST(EightSquareLayout, ThePlotAndTheWaitingPlatesKeepTheirPlacesAtEachHeight) {
    inPlayAtEachHeight<Game>("EightSquare", [](Driver& driver, Game& game, double height) {
        const int h = static_cast<int>(height);
        driver.waitUntil([&] { return isReady(game); });
        // At a height of 720, for example, the plot's top is 64 + (144 >> 1) = 136.
        EXPECT_EQ(game.playground().position(), (Point{704, static_cast<double>(64 + ((h - 576) >> 1))}));
        ASSERT_EQ(game.blocks().size(), 3u);
        for (const Ptr<LawnBlock>& plate : game.blocks()) {
            const int plateHeight = static_cast<int>(plate->size().height);
            EXPECT_EQ(plate->origin().y, 64 + ((h - 64 - plateHeight) >> 1));
            EXPECT_EQ(plate->position(), plate->origin());
            EXPECT_GE(plate->position().x, 0);
            EXPECT_LE(plate->position().x + plate->size().width, 640);
        }
    });
}

class EightSquareTest : public GameFixture<Game> {
protected:
    EightSquareTest() : GameFixture({.game = "EightSquare"}) { player->startPlay(); }

    void layWhenReady(std::size_t block, Cell at) {
        driver.waitUntil([this] { return isReady(game); });
        lay(driver, game, block, at, 0.1s);
    }
};

TEST_F(EightSquareTest, TheClockShowsFiveMinutesAndNoLevel) {
    EXPECT_TRUE(driver.sees("TIME  300"));
    EXPECT_FALSE(std::ranges::any_of(driver.texts(),
                                     [](const std::string& text) { return text.starts_with("LEVEL"); }));
}

TEST_F(EightSquareTest, ABareTapOnAWaitingPlateCostsAPointAndItGoesBack) {
    driver.waitUntil([this] { return isReady(game); });
    const LawnBlock& plate = *game.blocks().front();
    const std::vector<Cell> cells = plate.turf().cells();
    // A plate may have bare cells in its rectangle, so the tap aims at the middle of the first
    // cell with turf.
    const Cell grass = *std::ranges::find_if(cells, [&plate](Cell cell) { return plate.turf()[cell]; });
    driver.tap(plate.toStage(
        {(grass.col + 0.5) * PlayGround::TILE_SIZE, (grass.row + 0.5) * PlayGround::TILE_SIZE}));
    EXPECT_TRUE(driver.sees("-1"));
    EXPECT_EQ(activity.score(), 0);
    driver.wait(0.6s);
    EXPECT_EQ(plate.position(), plate.origin());
    EXPECT_EQ(game.blocks().size(), 3u);
}

TEST_F(EightSquareTest, LinesVanishForAPointACellAndAFreshSetFollowsTheLast) {
    int laid = 0;
    driver.waitUntil(
        [&] {
            // The wait's condition also plays: each time it is asked with the board ready, it lays
            // one plate. With no move left it returns true, so a jam ends the wait at once and is
            // left to the assertion below.
            if (!isReady(game)) return false;
            const std::optional<Move> move = bestMove(game);
            if (!move) return true;
            lay(driver, game, move->block, move->at, 0.1s);
            ++laid;
            return activity.score() > 0;
        },
        120s);
    ASSERT_GT(activity.score(), 0);
    // One line is the least that can clear, and it holds 8 cells at a point each.
    EXPECT_GE(activity.score(), Plot::COLS);
    EXPECT_GE(laid, 3);
    driver.waitUntil([this] { return isReady(game); });
    EXPECT_FALSE(game.blocks().empty());
}

// A jam ends the play once, with the least score recorded, and the pending check of the last drop no longer
// gives the board its touches back.
TEST_F(EightSquareTest, AJammedPlotEndsThePlayOnce) {
    // Lay the plates where they clear nothing, where that can be, until none fits.
    driver.waitUntil(
        [&] {
            if (game.isWarning()) return true;
            if (!isReady(game)) return false;
            std::optional<Move> any;
            for (std::size_t i = 0; i < game.blocks().size(); ++i) {
                const Turf& turf = game.blocks()[i]->turf();
                for (int row = 0; row + turf.rows() <= Plot::ROWS; ++row) {
                    for (int col = 0; col + turf.cols() <= Plot::COLS; ++col) {
                        // The move is tried on a copy, so the game's own plot stays as it is.
                        Plot after = game.playground().plot();
                        if (!after.lay(turf, {col, row})) continue;
                        if (after.fullLines().empty()) {
                            lay(driver, game, i, {col, row}, 0.1s);
                            return false;
                        }
                        // A place that would clear a line is only remembered; it is used when no
                        // plate has a place that clears nothing.
                        any = Move{i, {col, row}};
                    }
                }
            }
            if (any) lay(driver, game, any->block, any->at, 0.1s);
            return false;
        },
        250s);
    // The test lays nothing more after the warning, so the score read here is the one to be
    // recorded, raised to PATIENCE_SCORE if it is lower.
    const int score = activity.score();
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 10s);
    EXPECT_FALSE(game.takesTouches());
    EXPECT_EQ(recordedScores(), std::vector<int>{std::max(score, BaseActivity::PATIENCE_SCORE)});
}

TEST_F(EightSquareTest, AReplayDealsThePlatesThatFollowInTheSameCycle) {
    player->playFor(20s);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 400s);
    // A copy, taken before the replay deals from the game's own queue.
    const std::deque<int> next = game.candidates();
    player->startPlay();
    driver.waitUntil([this] { return isReady(game); });
    std::vector<int> dealt;
    for (const auto& block : game.blocks()) dealt.push_back(block->type());
    EXPECT_EQ(dealt, std::vector<int>(next.begin(), next.begin() + BLOCKS_PER_LEVEL));
}

TEST(EightSquareTutorial, StartsWithAFourThreeAndOneThatFillOneColumn) {
    Driver driver({.game = "EightSquare"});
    const auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial(2);
    auto* tutorial = driver.find<Tutorial<Game>>();
    ASSERT_NE(tutorial, nullptr);
    const Game& demo = tutorial->demo();
    driver.waitUntil([&demo] { return isReady(demo); });
    std::vector<int> types;
    // The plates must stand from left to right in the order listed; x starts at -1 so that the
    // first may stand at 0.
    double x = -1;
    for (const auto& block : demo.blocks()) {
        types.push_back(block->type());
        EXPECT_GT(block->x(), x);
        x = block->x();
    }
    EXPECT_EQ(types, (std::vector<int>{12, 20, 3}));
}

}  // namespace
}  // namespace velko::eightsquare
