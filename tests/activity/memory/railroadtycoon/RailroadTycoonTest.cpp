/*
 * Checks the railway game from its data up to its screens. Dealt layouts and the fixed tutorial
 * layout come first, then the choice of a track piece and a Railway that is fed cells directly.
 * The play tests drag a finger over a running game, turning cells into stage points with the
 * helpers from Player.h, and wait before each drag until the board takes touches and is at rest.
 * The last two tests look at the board in the title and at the tutorial's demo.
 */
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "engine/ui/Button.h"

namespace velko::railroadtycoon {
namespace {

using End = Railway::End;
using Step = Railway::Step;

// Layouts

TEST(RailroadTycoonLayout, EveryLevelHasItsBoardItsBlocksAndAClearTrack) {
    // Up to level 6 a board has level + 3 columns and 2 × level + 1 blocks; level 9 expects the
    // same 9 by 6 board and 13 blocks as level 6.
    struct Case {
        int level;
        int cols;
        int rows;
        int blocks;
    };
    for (const auto& [level, cols, rows, blocks] :
         {Case{1, 4, 3, 3}, Case{2, 5, 4, 5}, Case{3, 6, 4, 7}, Case{4, 7, 5, 9}, Case{5, 8, 5, 11},
          Case{6, 9, 6, 13}, Case{9, 9, 6, 13}}) {
        Random random(level);
        for (int draw = 0; draw < 200; ++draw) {
            const Layout layout = layOut(level, random);
            SCOPED_TRACE(testing::Message() << "level " << level << ", draw " << draw);
            ASSERT_EQ(layout.cols, cols);
            ASSERT_EQ(layout.rows, rows);
            // A wrong count has to stop the test here, as the loop below indexes the list by
            // column: on 9 columns it reads entries 0 to 6.
            ASSERT_EQ(std::ssize(layout.blocks()), blocks);
            EXPECT_EQ(layout.train().col, 0);
            EXPECT_EQ(layout.home().col, cols - 1);
            EXPECT_NE(layout.train().row, layout.home().row);
            // Every shuffle moves every entry, so the first ones never keep their own rows.
            EXPECT_NE(layout.train().row, 0);
            EXPECT_NE(layout.home().row, 1);
            for (int col = 1; col < cols - 1; ++col) {
                const Cell wall = layout.blocks()[col - 1];
                EXPECT_EQ(wall.col, col);
                if (col - 1 < rows) {
                    EXPECT_NE(wall.row, col - 1);
                } else {
                    // Only boards with more inner columns than rows get here: column 6 of the 8 by
                    // 5 board and column 7 of the 9 by 6 ones.
                    EXPECT_EQ(wall.row, 0) << "the walls left over stand in the top row";
                }
            }
            EXPECT_EQ(std::set(layout.map.begin(), layout.map.end()).size(), layout.map.size());
            for (const Cell cell : layout.map) EXPECT_TRUE(layout.contains(cell));
            // clearRoute also returns nothing when the route it found crosses a block or leaves no
            // cell between the ends, so a route here means the level can be won.
            EXPECT_FALSE(clearRoute(layout).empty());
        }
    }
}

TEST(RailroadTycoonLayout, TheTutorialBoardHasAClearTrack) {
    const Layout layout = tutorialLayout();
    // The railway tests below spell out their tracks by hand for this layout, so moving an end or
    // a block means redrawing them.
    EXPECT_EQ(layout.train(), (Cell{0, 4}));
    EXPECT_EQ(layout.home(), (Cell{4, 0}));
    EXPECT_FALSE(clearRoute(layout).empty());
}

// Pieces of track

TEST(RailroadTycoonPiece, StraightAlongTheStepAndBentAtARightAngle) {
    // Rows count downwards. A straight piece lies level at 0 quarter turns and upright at 1. A
    // bend at 0 joins the cells above and to the right, and each further turn goes clockwise: 1
    // joins right and below, 2 below and left, 3 left and above.
    struct Case {
        Cell before;
        std::optional<Cell> after;
        Piece piece;
    };
    const Cell at{2, 2};
    for (const auto& [before, after, piece] : {
             // Without a next cell the piece runs straight on from the one before it, as at the
             // tip of an unfinished track.
             Case{{1, 2}, {}, {.quarterTurns = 0}},
             Case{{2, 1}, {}, {.quarterTurns = 1}},
             Case{{1, 2}, Cell{3, 2}, {.quarterTurns = 0}},
             Case{{2, 3}, Cell{2, 1}, {.quarterTurns = 1}},
             Case{{2, 1}, Cell{3, 2}, {.bend = true, .quarterTurns = 0}},
             Case{{3, 2}, Cell{2, 1}, {.bend = true, .quarterTurns = 0}},
             Case{{3, 2}, Cell{2, 3}, {.bend = true, .quarterTurns = 1}},
             Case{{2, 3}, Cell{1, 2}, {.bend = true, .quarterTurns = 2}},
             Case{{1, 2}, Cell{2, 1}, {.bend = true, .quarterTurns = 3}},
         }) {
        EXPECT_EQ(pieceIn(at, before, after), piece)
            << before.col << "," << before.row << " to " << (after ? after->col : -1) << ","
            << (after ? after->row : -1);
    }
}

// Drawing a track on the tutorial board: train (0, 4), home (4, 0), blocks (1, 1), (2, 3), (3, 4).

std::vector<Step> enterAll(Railway& railway, const std::vector<Cell>& cells) {
    std::vector<Step> steps;
    for (const Cell cell : cells) steps.push_back(railway.enter(cell));
    return steps;
}

TEST(RailroadTycoonRailway, ATrackIsLaidCellByCellFromAnEndAndCompletesBesideTheOther) {
    Railway railway;
    EXPECT_FALSE(railway.begin({2, 2}));
    ASSERT_TRUE(railway.begin({0, 4}));
    // A refused cell leaves the tip where it was: after these three, (0, 3) is still accepted as
    // the train's neighbour.
    EXPECT_EQ(railway.enter({0, 4}), Step::none) << "its own tube";
    EXPECT_EQ(railway.enter({1, 3}), Step::none) << "diagonal";
    EXPECT_EQ(railway.enter({0, 2}), Step::none) << "two cells away";
    EXPECT_THAT(enterAll(railway, {{0, 3}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 1}}),
                testing::Each(Step::laid));
    EXPECT_EQ(railway.outletOf(End::train), Direction::up);
    // The home has no outlet until the track reaches it; the last piece, (4, 1), lies below it,
    // hence down afterwards.
    EXPECT_EQ(railway.outletOf(End::home), std::nullopt);
    EXPECT_EQ(railway.enter({4, 0}), Step::completed);
    EXPECT_TRUE(railway.isConnected());
    EXPECT_FALSE(railway.isDrawing());
    EXPECT_EQ(railway.outletOf(End::home), Direction::down);
    EXPECT_EQ(railway.enter({3, 0}), Step::none) << "nothing after the track is complete";
    EXPECT_EQ(railway.pieces().front(), (Piece{.quarterTurns = 1}));
    EXPECT_EQ(railway.pieces()[1], (Piece{.bend = true, .quarterTurns = 1}));
    EXPECT_EQ(railway.pieces().back(), (Piece{.quarterTurns = 1}));
    EXPECT_TRUE(railway.blockedPipes().empty());
}

TEST(RailroadTycoonRailway, GoingBackCutsTheTrackAndLeavingTheBoardErasesIt) {
    Railway railway;
    railway.begin({0, 4});
    enterAll(railway, {{0, 3}, {0, 2}, {1, 2}});
    EXPECT_EQ(railway.pieces()[1].bend, true);
    // Going back to (0, 2) takes (1, 2) off the track and keeps (0, 2) as its tip, where the bend,
    // now without a next cell, becomes an upright piece.
    EXPECT_EQ(railway.enter({0, 2}), Step::cutBack);
    EXPECT_EQ(railway.pipes(), (std::vector<Cell>{{0, 3}, {0, 2}}));
    EXPECT_EQ(railway.pieces().back(), (Piece{.quarterTurns = 1})) << "straight again";
    EXPECT_EQ(railway.outletOf(End::train), Direction::up);
    railway.leave();
    EXPECT_TRUE(railway.pipes().empty());
    EXPECT_FALSE(railway.isDrawing());
    // (0, 3) lies beside the train, yet it is refused, because leaving the board has ended the
    // drawing.
    EXPECT_EQ(railway.enter({0, 3}), Step::none);
}

TEST(RailroadTycoonRailway, ALiftedFingerKeepsTheTrackUntilAnEndIsTouchedAgain) {
    Railway railway;
    railway.begin({0, 4});
    enterAll(railway, {{1, 4}, {2, 4}});
    railway.release();
    EXPECT_EQ(railway.pipes().size(), 2u);
    EXPECT_FALSE(railway.begin({2, 4})) << "a piece of track is no end";
    // Beginning on an end drops the old track, here two pieces, and makes that end the start.
    ASSERT_TRUE(railway.begin({4, 0}));
    EXPECT_TRUE(railway.pipes().empty());
    EXPECT_EQ(railway.from(), End::home);
    enterAll(railway, {{3, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(railway.enter({0, 4}), Step::completed) << "drawn from the home, it completes on the train";
    EXPECT_EQ(railway.outletOf(End::train), Direction::up);
}

TEST(RailroadTycoonRailway, ATrackOverABlockIsMarkedThere) {
    Railway railway;
    railway.begin({0, 4});
    enterAll(railway, {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}});
    ASSERT_TRUE(railway.isConnected());
    // A block does not stop the drawing. Of the three blocks only (3, 4) lies on this way along
    // the bottom row and up the right side.
    EXPECT_EQ(railway.blockedPipes(), (std::vector<Cell>{{3, 4}}));
}

// A finger that jumps to the other end from a piece that does not lie beside it completes nothing.
TEST(RailroadTycoonRailway, OnlyAPieceBesideTheOtherEndCompletesTheTrack) {
    Railway railway;
    railway.begin({0, 4});
    EXPECT_EQ(railway.enter({4, 0}), Step::none) << "no piece yet";
    railway.enter({1, 4});
    EXPECT_EQ(railway.enter({4, 0}), Step::none);
    EXPECT_FALSE(railway.isConnected());
    EXPECT_TRUE(railway.isDrawing());
}

// Play

class RailroadTycoonTest : public GameFixture<Game> {
protected:
    // The height is a parameter so that a derived fixture can use a taller screen; play has
    // started before a test body runs.
    explicit RailroadTycoonTest(int height = 720)
        : GameFixture({.game = "RailroadTycoon", .size = {1280, static_cast<double>(height)}}) {
        player->startPlay();
    }

    const PlayGround& board() const { return game.playground(); }

    void waitForTouches() {
        driver.waitUntil([this] { return board().takesTouches() && !board().isTweening(); });
    }

    /// A drag from the train straight along its row, then to the home.
    std::vector<Cell> trackOver(Cell block) const {
        const Layout& layout = board().railway().layout();
        std::vector<Cell> cells{layout.train()};
        // Each step adds one neighbouring cell. On a 4 by 3 board with the train at (0, 2), the
        // block at (1, 1) and the home at (3, 0), the cells are (0, 2), (1, 2), (1, 1), (2, 1),
        // (3, 1), (3, 0).
        for (int col = 1; col <= block.col; ++col) cells.push_back({col, layout.train().row});
        for (int row = layout.train().row; row != block.row;) {
            row += block.row > row ? 1 : -1;
            cells.push_back({block.col, row});
        }
        for (int col = block.col + 1; col < layout.cols; ++col) cells.push_back({col, block.row});
        for (int row = block.row; row != layout.home().row;) {
            row += layout.home().row > row ? 1 : -1;
            cells.push_back({layout.cols - 1, row});
        }
        return cells;
    }
};

TEST_F(RailroadTycoonTest, ATrackOverABlockCostsPointsAndDealsTheLevelAgain) {
    waitForTouches();
    // A copy, not a reference, because the level is dealt again before the two maps are compared.
    const Layout before = board().railway().layout();
    // Each inner column holds a wall; one that lies off the home's row leaves the track a simple shape.
    const Cell wall = before.blocks()[0];
    driver.drag(1s, dragThrough(board(), trackOver(wall)));
    ASSERT_TRUE(board().railway().isConnected());
    // The track may run over other blocks too, so the list only has to contain this one.
    EXPECT_THAT(board().railway().blockedPipes(), testing::Contains(wall));
    driver.waitForText("-5", 0.5s);
    EXPECT_EQ(activity.score(), 0) << "never below 0";
    EXPECT_FALSE(board().takesTouches());
    driver.wait(0.6s);
    EXPECT_DOUBLE_EQ(board().blockLayer().alpha(), 1);
    waitForTouches();
    EXPECT_EQ(activity.level(), 1);
    EXPECT_NE(board().railway().layout().map, before.map);
}

TEST_F(RailroadTycoonTest, AClearTrackEarnsTenAndTheNextLevel) {
    waitForTouches();
    driver.drag(1s, dragThrough(board(), clearRoute(board().railway().layout())));
    driver.step();
    // The points are read one step after the drag, the level and its five columns once the next
    // board takes touches.
    EXPECT_EQ(activity.score(), 10);
    waitForTouches();
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(board().railway().layout().cols, 5);
}

TEST_F(RailroadTycoonTest, AFastFingerLaysEveryCellItCrosses) {
    waitForTouches();
    const Layout& layout = board().railway().layout();
    const Cell train = layout.train();
    // Two points only, three cells apart.
    driver.drag(0.05s, {board().toStage(PlayGround::centerOf(train)),
                        board().toStage(PlayGround::centerOf({3, train.row}))});
    // Column 3 is the last of the first level's four, and the home is never in the train's row, so
    // all three cells become pieces of track.
    EXPECT_EQ(board().railway().pipes(), (std::vector<Cell>{{1, train.row}, {2, train.row}, {3, train.row}}));
}

class RailroadTycoonTallTest : public RailroadTycoonTest {
protected:
    RailroadTycoonTallTest() : RailroadTycoonTest(960) {}
};

// At 960 units high an 8 × 5 board scaled to the height alone would be wider than the screen.
TEST_F(RailroadTycoonTallTest, WideBoardsFitTheScreen) {
    // These levels have 7, 8, 9 and 9 columns. Between 64 and 960, five rows would allow tiles of
    // about 179 units and so make eight columns about 1433 wide, which is why the width has to
    // limit the scale too.
    for (int level = 4; level <= 7; ++level) {
        player->playUntil([this, level] { return activity.level() == level; });
        waitForTouches();
        const Rect bounds = board().stageBounds();
        EXPECT_GE(bounds.x, -0.5) << "level " << level;
        EXPECT_LE(bounds.x + bounds.width, 1280.5) << "level " << level;
        EXPECT_GE(bounds.y, 63.5) << "level " << level;
        EXPECT_LE(bounds.y + bounds.height, scaledHeight() + 0.5) << "level " << level;
    }
}

// The title's board is the tutorial's board with its rocks showing and no track, 640 wide, its left edge in
// the middle of the screen and its top at the top, at either height.
TEST(RailroadTycoonTitle, ShowsTheTutorialsBoardHalfTheScreenWideFromTheMiddleAndTheTop) {
    inTitleAtEachHeight("RailroadTycoon", [&](Driver& driver, double) {
        const PlayGround* board = driver.find<PlayGround>();
        ASSERT_NE(board, nullptr);
        const Railway& railway = board->railway();
        EXPECT_TRUE(std::ranges::equal(railway.layout().blocks(), tutorialLayout().blocks()));
        EXPECT_TRUE(railway.pipes().empty());
        EXPECT_FALSE(board->takesTouches());
        const Point topLeft = board->toStage({0, 0});
        const Point far = board->toStage({tutorialLayout().cols * PlayGround::TILE_SIZE, 0});
        EXPECT_NEAR(topLeft.x, 640, 0.01);
        EXPECT_NEAR(topLeft.y, 0, 0.01);
        EXPECT_NEAR(far.x - topLeft.x, 640, 0.01);
    });
}

TEST(RailroadTycoonTutorial, AFailedTrackShowsTheBlocksAgainAndScoresNothing) {
    Driver driver({.game = "RailroadTycoon"});
    const auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial(2);
    auto* tutorial = driver.find<Tutorial<Game>>();
    ASSERT_NE(tutorial, nullptr);
    const PlayGround& board = tutorial->demo().playground();
    driver.waitUntil([&] { return board.blockLayer().alpha() == 0; });
    // Along the bottom row, over the block at (3, 4).
    driver.drag(1s,
                dragThrough(board, {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}}));
    // The checks fall 1.1, 2.3, 3.3 and 3.8 s after the drag and find the blocks fully shown,
    // still fully shown, fading and gone.
    driver.wait(1.1s);
    EXPECT_FALSE(board.railway().isConnected()) << "built again";
    EXPECT_DOUBLE_EQ(board.blockLayer().alpha(), 1);
    EXPECT_TRUE(board.takesTouches());
    EXPECT_FALSE(tutorial->nextArrow().visible());
    driver.wait(1.2s);
    EXPECT_DOUBLE_EQ(board.blockLayer().alpha(), 1) << "shown for 2 s after the rebuild";
    driver.wait(1s);
    EXPECT_LT(board.blockLayer().alpha(), 1);
    driver.wait(0.5s);
    EXPECT_DOUBLE_EQ(board.blockLayer().alpha(), 0);
    driver.drag(1s, dragThrough(board, clearRoute(board.railway().layout())));
    driver.wait(1.1s);
    EXPECT_TRUE(tutorial->nextArrow().visible());
    EXPECT_FALSE(board.takesTouches());
    EXPECT_EQ(runningActivity().score(), 0);
}

}  // namespace
}  // namespace velko::railroadtycoon
