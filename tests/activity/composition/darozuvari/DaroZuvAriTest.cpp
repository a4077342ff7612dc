/*
 * Checks the bug game in three layers: the board's rules by themselves, the places of its pieces
 * on the screen, and whole turns in a running play. The board tests go through one cycle without a
 * driver: place the bug, fill a cell, let nextStep() choose a move, until isTrapped(). The
 * fixture's tests drive the same cycle by dragging pieces, and wait for isWaiting() before a
 * turn's piece is carried. Scores and the next board follow some time after the drop, so those
 * tests also wait for texts and states.
 */
#include "activity/composition/darozuvari/Game.h"

#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"

namespace velko::darozuvari {
namespace {

// With a single cell in the order, placeBug() has no other to choose, so a test can fix where the
// bug stands. The cell must be one that it accepts as a start.
Board boardWithBug(const Cut& cut, Cell bug) {
    Board board{cut.cols, cut.rows};
    std::vector<Cell> order{bug};
    board.placeBug(order);
    return board;
}

// Gathers the cells where the bug was put over 300 fresh deals. Each deal shuffles the inner cells
// anew; the callers compare the whole set, so a start that is missing fails as surely as one that
// is not allowed.
std::set<Cell> bugStarts(const Cut& cut, Random& random) {
    std::set<Cell> seen;
    for (int deal = 0; deal < 300; ++deal) {
        Board board{cut.cols, cut.rows};
        std::vector<Cell> order = random.shuffled(board.innerCells());
        board.placeBug(order);
        seen.insert(board.bug());
        EXPECT_EQ(order.back(), board.bug()) << "the cells tried go to the back";
        EXPECT_EQ(board[board.bug()], Tile::bug);
    }
    return seen;
}

TEST(DaroZuvAriBoard, TheBugStartsOnlyWhereThreeWaysAreOpen) {
    Random random(7);
    // The first board is 6 by 4, so its inner cells are columns 1 to 4 of rows 1 and 2. The four
    // at the corners have only two inner neighbours: {1, 1} has {2, 1} and {1, 2}. The other four
    // have three.
    EXPECT_EQ(bugStarts(cutOf(1), random), (std::set<Cell>{{2, 1}, {3, 1}, {2, 2}, {3, 2}}));

    std::set<Cell> roomy;
    for (const Cell cell : Board{8, 6}.innerCells()) {
        // The corners of the inner 6 by 4 cells have two open ways, so 20 of the 24 remain as
        // starts.
        if ((cell.col == 1 || cell.col == 6) && (cell.row == 1 || cell.row == 4)) continue;
        roomy.insert(cell);
    }
    EXPECT_EQ(bugStarts(cutOf(2), random), roomy);
}

TEST(DaroZuvAriBoard, TheBugNeverTakesTheFirstOfSeveralWaysOut) {
    Board board = boardWithBug(cutOf(2), {3, 2});
    // The order is part of the check: up, left, right, down. Which way counts as the first depends
    // on it.
    EXPECT_EQ(board.freeNeighbors(board.bug()), (std::vector<Cell>{{3, 1}, {2, 2}, {4, 2}, {3, 3}}));
    board.fill({3, 1});
    board.fill({4, 2});
    Random random(3);
    // Left and down are open now, {2, 2} and {3, 3}, and left comes first, so each of the 50 draws
    // must give down.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(board.nextStep(random), (Cell{3, 3}));
    board.fill({2, 2});
    // The only way out is also the first one, and here it is taken: the rule holds only while
    // there are several.
    EXPECT_EQ(board.nextStep(random), (Cell{3, 3}));
    board.fill({3, 3});
    EXPECT_TRUE(board.isTrapped());
    // A trapped bug gets an empty optional, not a cell to stay on.
    EXPECT_FALSE(board.nextStep(random));
}

TEST(DaroZuvAriBoard, ACellTheBugLeavesCanBeFilledAndItsOwnCannot) {
    Board board = boardWithBug(cutOf(1), {2, 1});
    EXPECT_FALSE(board.fill({2, 1}));
    EXPECT_FALSE(board.fill({0, 0})) << "the border is laid from the start";
    board.moveBug({3, 1});
    // The cell the bug left is empty again and takes its piece once; the second fill below is
    // refused because the cell is then full.
    EXPECT_TRUE(board.fill({2, 1}));
    EXPECT_FALSE(board.fill({2, 1}));
}

// Whatever the player lays, and wherever the bug goes, it is caught before the pieces run out: a cell once
// filled stays filled, and a free neighbour of the bug always has its piece still loose.
TEST(DaroZuvAriBoard, EveryPlayEndsWithTheBugTrapped) {
    Random random(11);
    for (const int level : {1, 2}) {
        for (int deal = 0; deal < 200; ++deal) {
            Board board{cutOf(level).cols, cutOf(level).rows};
            std::vector<Cell> order = random.shuffled(board.innerCells());
            board.placeBug(order);
            int placed = 0;
            while (!board.isTrapped()) {
                std::vector<Cell> open = board.innerCells();
                // This drops the filled cells and the bug's own, which holds Tile::bug. While the
                // bug is not trapped it has an empty neighbour, so there is always a cell to pick.
                std::erase_if(open, [&](Cell cell) { return board[cell] != Tile::empty; });
                ASSERT_TRUE(board.fill(random.pick(open)));
                ++placed;
                // The fill just made may have closed the last way out; then there is no step and
                // the loop ends.
                if (const std::optional<Cell> next = board.nextStep(random)) board.moveBug(*next);
            }
            // The bug's own cell is never filled, so one piece at least is left over: at most 7 of
            // 8 are laid on the first board and 23 of 24 on the second.
            ASSERT_LT(placed, std::ssize(order));
        }
    }
}

// Every loose piece, tabs and all, lies in the room the screen leaves, clear of the frame and of every other.
void expectLaidApart(const Game& game, const Rect& room) {
    // Each piece is held against those already gathered, so every pair is compared once.
    std::vector<Rect> laid;
    for (const auto& piece : game.pieces()) {
        // Only touchable pieces count as loose here; the rest are left out of the check.
        if (!piece->touchable()) continue;
        const Rect bounds = piece->stageBounds();
        SCOPED_TRACE(testing::Message() << "piece " << piece->cell().col << ", " << piece->cell().row);
        EXPECT_TRUE(room.contains(bounds));
        EXPECT_FALSE(bounds.intersects(game.trayBounds()));
        for (const Rect& other : laid) EXPECT_FALSE(bounds.intersects(other));
        laid.push_back(bounds);
    }
    // Without a loose piece the loop above would check nothing and still pass.
    EXPECT_FALSE(laid.empty());
}

TEST(DaroZuvAriLayout, TheLoosePiecesLieApartOnTheScreenBesideTheFrameAtBothHeights) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "DaroZuvAri", .size = {1280, height}});
        const auto player = ScriptedPlayer::forRunningGame(driver);
        // The tutorial has to be looked at before startPlay(), as its demo is a game of its own,
        // with the room of demoArea(0) instead of the room below the dashboard.
        player->takeTutorial(2);
        {
            SCOPED_TRACE(testing::Message() << "height " << height << ", the tutorial");
            expectLaidApart(dynamic_cast<Game&>(driver.find<BaseInstruction>()->demo()), demoArea(0));
        }
        player->startPlay();
        Game& game = dynamic_cast<Game&>(runningActivity().game());
        for (const int level : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "height " << height << ", level " << level);
            // Preparing and starting the level directly lays the second board without the first
            // being played out.
            game.prepare(level);
            game.start(level);
            EXPECT_EQ(std::ssize(game.pieces()), (cutOf(level).cols - 2) * (cutOf(level).rows - 2));
            expectLaidApart(game, belowDashboard());
        }
    }
}

// The title lays the border of the first board at the play's own size in a 720 x 480 frame, centred across
// the screen with its middle halfway down the top half: the sixteen border pieces at home and the bug in the
// middle of the cell in row 1, column 2; the inner pieces are not shown.
TEST(DaroZuvAriTitle, ItsBoardsBorderStandsAtThePlaysSizeWithTheBugInItsOpenMiddle) {
    inTitleAtEachHeight("DaroZuvAri", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        // The frame is 720 wide, so it starts at (1280 - 720) / 2 = 280. On a screen 720 high its
        // top is at (360 - 480) / 2 = -60, above the edge; at 960 it is at 0.
        const Point frame{280, std::floor((height / 2 - 480) / 2)};
        std::vector<const JigsawPiece*> shown;
        for (const JigsawPiece* piece : driver.findAll<JigsawPiece>()) {
            if (picture.contains(*piece) && piece->visible()) shown.push_back(piece);
        }
        ASSERT_EQ(shown.size(), 16U);
        const Board board{6, 4};
        for (const JigsawPiece* piece : shown) {
            const Cell cell = piece->cell();
            SCOPED_TRACE(testing::Message() << "piece " << cell.col << ", " << cell.row);
            EXPECT_TRUE(board.isBorder(cell));
            EXPECT_NEAR(piece->toStage().x, frame.x + piece->sourceRect().x, 0.01);
            EXPECT_NEAR(piece->toStage().y, frame.y + piece->sourceRect().y, 0.01);
            // A cell is 120 units square, so the middle of column 2, row 1 is at (300, 180). Tabs
            // make the source rectangle differ from the plain cell, but it must still hold that
            // middle.
            EXPECT_TRUE(piece->sourceRect().contains(Point{120 * cell.col + 60.0, 120 * cell.row + 60.0}));
            // One unit across the piece is one unit across the stage, so the title shows it
            // unscaled.
            EXPECT_NEAR(piece->toStage({1, 0}).x - piece->toStage().x, 1, 1e-9);
        }
        const Bug* bug = driver.findIn<Bug>(picture);
        ASSERT_NE(bug, nullptr);
        EXPECT_NEAR(bug->toStage().x, frame.x + 300, 0.01);
        EXPECT_NEAR(bug->toStage().y, frame.y + 180, 0.01);
        EXPECT_NEAR(bug->toStage({1, 0}).x - bug->toStage().x, 1, 1e-9);
    });
}

// The flower beds at the sides of the title's board, and the borders along their feet, lie whole in the clear
// above the band, on the screen, and lay no ink on the board's tray or the back control; they take no touch.
TEST(DaroZuvAriTitle, ItsFlowerBedsStandWholeBesideTheBoardAboveTheBand) {
    constexpr double ROOM = 4;
    inTitleAtEachHeight("DaroZuvAri", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        const double bandTop = titleQuarter().bottom();
        // The three areas beyond the edges make lying on the screen part of the same ink check as
        // the rest.
        std::vector<Bare> bare{{"the band and below it", {0, bandTop, 1280, height - bandTop}},
                               {"the back control", BaseDashBoard::backControlBox()},
                               {"beyond the top", {-1280, -1280, 3840, 1280}},
                               {"beyond the left side", {-1280, 0, 1280, height}},
                               {"beyond the right side", {1280, 0, 1280, height}}};
        std::vector<const Image*> beds;
        for (const Image* image : driver.findAll<Image>()) {
            if (!picture.contains(*image)) continue;
            if (image->texture() == texture("tray")) bare.push_back({"the tray", image->stageBounds()});
            if (image->texture() == texture("title_bed_left") ||
                image->texture() == texture("title_bed_right") ||
                image->texture() == texture("title_border_left") ||
                image->texture() == texture("title_border_right")) {
                EXPECT_FALSE(image->takesTouches());
                beds.push_back(image);
            }
        }
        // The tall screen has room for a border of flowers along the foot of each bed.
        ASSERT_EQ(beds.size(), height < 960 ? 2U : 4U);
        // Five areas are listed at the start and the tray adds the sixth; were its picture not
        // found, the beds would not be checked against it.
        ASSERT_EQ(bare.size(), 6U);
        expectBare(beds, bare, ROOM);
    });
}

class DaroZuvAriTest : public GameFixture<Game> {
protected:
    DaroZuvAriTest() : GameFixture({.game = "DaroZuvAri"}) { player->startPlay(); }

    void waitForTurn() {
        driver.waitUntil([this] { return game.isWaiting(); });
    }
};

TEST_F(DaroZuvAriTest, APieceDroppedOnTheBugCostsAMoveAndStaysWhereItFell) {
    waitForTurn();
    const Cell bug = game.board().bug();
    const JigsawPiece& piece = *loosePieceOf(game, bug);
    // A miss of {3, 4} is 5 units off the home, near enough for the drop to be judged.
    carry(driver, game, piece, {3, 4}, 0.1s);
    driver.waitForText("-5", 0.5s);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_TRUE(driver.sees("MOVES  1"));
    EXPECT_EQ(game.board().bug(), bug);
    // The piece keeps its small offset: it is neither drawn to its home nor sent back.
    EXPECT_EQ(piece.position(), (piece.sourceRect().origin() + Point{3, 4}));
    EXPECT_TRUE(piece.touchable());

    // Twenty units off its home a piece is not judged at all.
    const Cell free = game.board().freeNeighbors(bug).front();
    carry(driver, game, *loosePieceOf(game, free), {12, 16}, 0.1s);
    driver.wait(0.8s);
    EXPECT_EQ(game.board()[free], Tile::empty);
    EXPECT_TRUE(driver.sees("MOVES  1"));
}

TEST_F(DaroZuvAriTest, ATrappedBugBringsFiftyAndTheNextBoardIsLargerAndStartsAfresh) {
    int placed = 0;
    while (!game.board().isTrapped()) {
        waitForTurn();
        const Cell next = game.board().freeNeighbors(game.board().bug()).front();
        carry(driver, game, *loosePieceOf(game, next), {}, 0.1s);
        ++placed;
        // The turn must be seen to end first, or waitForTurn() could return at once for the turn
        // just played.
        driver.waitUntil([this] { return !game.isWaiting(); });
        driver.wait(0.05s);
    }
    EXPECT_GE(placed, 3);
    driver.waitForText("SCORE  " + std::to_string(5 * placed), 0.3s);
    driver.wait(0.9s);
    EXPECT_EQ(activity.score(), 5 * placed);
    driver.waitForText("+50", 0.3s);
    // Each piece brings 5 and the trap 50 more, later: four pieces make 20, then 70.
    EXPECT_EQ(activity.score(), 5 * placed + 50);
    EXPECT_EQ(activity.level(), 2);

    driver.waitUntil([this] { return game.cut().cols == 8; }, 1.1s);
    EXPECT_TRUE(driver.sees("MOVES  0"));
    EXPECT_FALSE(game.isWaiting());
    driver.waitUntil([this] { return game.isWaiting(); }, 1.1s);
    EXPECT_EQ(game.pieces().size(), 24);
}

// The bug is caught after the clock has run out: that still counts, but no board follows.
TEST_F(DaroZuvAriTest, ABugTrappedAsTimeRunsOutIsPaidForAndStartsNoBoard) {
    driver.waitUntil([this] { return activity.remainedTime() == 30; }, 200s);
    const auto placeNext = [this] {
        waitForTurn();
        carry(driver, game, *loosePieceOf(game, game.board().freeNeighbors(game.board().bug()).front()), {},
              0.1s);
    };
    // Tries the piece that placeNext() would carry on a copy of the board, so the game itself is
    // untouched.
    const auto trapsNext = [this] {
        Board board = game.board();
        board.fill(board.freeNeighbors(board.bug()).front());
        return board.isTrapped();
    };
    // Plays on until the very next piece would trap the bug, and holds that one back. trapsNext()
    // is asked only while the game waits for a turn.
    while (!game.isWaiting() || !trapsNext()) {
        if (game.isWaiting()) placeNext();
        driver.step();
    }
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 40s);
    driver.wait(0.5s);
    const int level = activity.level();
    const int score = activity.score();
    placeNext();
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::wait; });
    // The piece's 5 points are in when the play stops, while the 50 for the trap are still to
    // come.
    EXPECT_EQ(activity.score(), score + 5);
    driver.waitForText("+50", 1.5s);
    player->playToTheEnd();
    // One score is recorded, with both parts in it: 5 + 50 = 55 above the score before the last
    // piece.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(score + 55));
    EXPECT_EQ(activity.level(), level);
}

}  // namespace
}  // namespace velko::darozuvari
