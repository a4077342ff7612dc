/*
 * Checks the picture puzzle from its cell arithmetic up to whole plays. The first tests call the
 * parsing and drop functions directly, without a game. The others drive a real game through
 * touches: a fixture starts play, waits until the pieces may be moved, then turns them upright and
 * carries them home. Turning comes before carrying, and every gesture has to wait for the game to
 * open again. A second fixture repeats the layout and completeness checks at two screen heights.
 */
#include "activity/imagination/pictureblock/Game.h"

#include <pugixml.hpp>
#include <set>

#include "Player.h"
#include "activity/DashboardBoxes.h"
#include "activity/GameFixture.h"

namespace velko::pictureblock {
namespace {

// The text holds first column, first row, last column and last row, counted from 1 with both ends
// included. "3,1,3,2" is therefore column 3, rows 1 to 2: home (2, 0) counted from 0, one cell
// wide and two high, with its area starting at 2 * 130 = 260.
TEST(PictureBlockCut, APieceSpansItsCellsCrosswiseWhenTurnedAQuarter) {
    const Cut cut = Cut::parse(" 3, 1,3 ,2");
    EXPECT_EQ(cut, (Cut{3, 1, 3, 2}));
    EXPECT_EQ(cut.home(), (Cell{2, 0}));
    EXPECT_EQ(cut.span(0), (Cell{1, 2}));
    EXPECT_EQ(cut.span(1), (Cell{2, 1}));
    EXPECT_EQ(cut.span(2), (Cell{1, 2}));
    EXPECT_EQ(cut.area(), (Rect{260, 0, 130, 260}));
    // In turn: a number short, a column below 1, a column past the fourth, an end before its
    // start, and a letter.
    for (const char* bad : {"1,1,2", "0,1,1,1", "1,1,5,1", "2,1,1,1", "1,a,1,1"}) {
        EXPECT_THROW(Cut::parse(bad), DataError) << bad;
    }
}

// The corner is the centre less half the span. At x = 195 a piece two cells wide has its left edge
// at 195 - 130 = 65, which is half a cell and rounds up to column 1; at 194.9 the edge is cut to
// 64 and stays in column 0.
TEST(PictureBlockCut, ADropTakesTheCellOfItsTopLeftCornerOnlyAndNothingOffTheGrid) {
    struct Case {
        Point center;
        Cell span;
        std::optional<Cell> cell;
    };
    for (const auto& [center, span, cell] : {
             Case{{130, 65}, {2, 1}, Cell{0, 0}},
             {{130 + 64.9, 65}, {2, 1}, Cell{0, 0}},
             {{130 + 65, 65}, {2, 1}, Cell{1, 0}},    // halves round up
             {{130 + 65.9, 65}, {2, 1}, Cell{1, 0}},  // cut toward zero before rounding
             {{65 + 3 * 130, 130 + 2 * 130}, {1, 2}, Cell{3, 2}},
             {{130 + 3 * 130, 65 + 3 * 130}, {2, 1}, Cell{3, 3}},  // juts out past the right edge
             {{130 + 3.5 * 130, 65}, {2, 1}, std::nullopt},        // column 4
             {{130 - 65.5, 65}, {2, 1}, Cell{0, 0}},               // -0.5 cut toward zero is 0
             {{130 - 66, 65}, {2, 1}, std::nullopt},
             {{65, -1}, {1, 2}, std::nullopt},
         }) {
        EXPECT_EQ(dropCell(center, span), cell) << center.x << ", " << center.y;
    }
    // The inverse of the fifth case above: the centre that puts the corner exactly on cell (3, 2).
    EXPECT_EQ(centerOn({3, 2}, {1, 2}), (Point{65 + 3 * 130, 130 + 2 * 130}));
}

TEST(PictureBlockCut, SetsThatLeaveACellOutOrCoverOneTwiceAreRefused) {
    // The document outlives the lambda's calls because the returned node points into it. Loading
    // again discards the earlier tree, so a node must be used up before the next call.
    pugi::xml_document document;
    const auto setOf = [&document](const std::string& blocks) {
        document.load_string(("<data><pieceset>" + blocks + "</pieceset></data>").c_str());
        return XmlNode(document.child("data"));
    };
    // Tiles the grid with pieces two cells wide, such as "1,1,2,1" and "3,1,4,1" in the first row,
    // so that the sixteen cells are covered once by eight pieces.
    std::string full;
    for (int row = 1; row <= ROWS; ++row) {
        for (int col = 1; col <= COLUMNS; col += 2) {
            full += "<block>" + std::to_string(col) + "," + std::to_string(row) + "," +
                    std::to_string(col + 1) + "," + std::to_string(row) + "</block>";
        }
    }
    EXPECT_EQ(readPieceSets(setOf(full)).front().size(), 8);
    // The extra block covers the first cell a second time; the set below covers two cells and
    // leaves the rest bare.
    EXPECT_THROW(readPieceSets(setOf(full + "<block>1,1,1,1</block>")), DataError);
    EXPECT_THROW(readPieceSets(setOf("<block>1,1,2,1</block>")), DataError);
}

class PictureBlockTest : public GameFixture<Game> {
protected:
    PictureBlockTest() : GameFixture({.game = "PictureBlock"}) {}

    void startPlay() {
        player->startPlay();
        waitForPlay();
    }
    void waitForPlay() {
        driver.waitUntil([this] { return game.isOpen() && game.takesTouches(); });
    }
    const Block& piece(std::size_t i) const { return *game.pieces().at(i); }
    void carryHome(const Block& block) {
        driver.drag(0.3s, {block.toStage(), homeOnStage(game, block)});
        // The last piece home may restore the picture and clear the list, so an empty list ends
        // the wait as well as an open game does.
        driver.waitUntil([this] { return game.isOpen() || game.pieces().empty(); });
    }
    // The rotate button acts on the current piece, so another piece is tapped first. A press adds
    // a quarter and 3 wraps to 0, so a piece at 1 needs three presses.
    void turnUpright(const Block& block) {
        if (block.orientation() == 0) return;
        if (game.current() != &block) driver.tap(block);
        while (block.orientation() != 0) driver.tap(game.rotateButton());
        driver.wait(Block::ANIM_TIME);
    }
    /// All but the last piece of the level, upright and at home.
    void restoreAllBut(std::size_t left) {
        // `left` is how many pieces stay undone and must not exceed the size, since the unsigned
        // subtraction would wrap. The size is read afresh on every pass: with `left` at 0 the
        // final drop can empty the list, and the loop still ends.
        for (std::size_t i = 0; i < game.pieces().size() - left; ++i) {
            const Block* block = nextPiece(game);
            turnUpright(*block);
            carryHome(*block);
        }
    }
};

// Twelve deals are two rounds of the six pictures and three of the four piece sets. The first
// entry is what the fixture dealt, so the loop records before it prepares the next level.
TEST_F(PictureBlockTest, PicturesAndPieceSetsComeInCyclesThatNeverStartWithTheFirst) {
    std::vector<std::string> pictures;
    std::vector<int> sets;
    for (int level = 0; level < 12; ++level) {
        pictures.push_back(game.picture());
        sets.push_back(game.pieceSet());
        game.prepare(level + 2);
    }
    EXPECT_NE(pictures.front(), "animal_life_1");
    EXPECT_NE(sets.front(), 0);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(pictures[i], pictures[i + 6]);
        // Exactly two appearances in twelve deals means that no picture repeats within a round of
        // six.
        EXPECT_EQ(std::ranges::count(pictures, pictures[i]), 2);
    }
    for (std::size_t i = 0; i + 4 < sets.size(); ++i) EXPECT_EQ(sets[i], sets[i + 4]);
    EXPECT_EQ(std::set(sets.begin(), sets.end()).size(), 4);
}

TEST_F(PictureBlockTest, ThePiecesCannotBeMovedWhileTheyFlyOutAndTheBlindDarkensWithTheLevel) {
    player->startPlay();
    driver.wait(0.8s);
    const Point before = piece(0).position();
    // The press comes 0.8 seconds into play, before the game opens, so the drag of 300 to the left
    // must move nothing.
    driver.drag(0.3s, {piece(0).toStage(), piece(0).toStage() + Point{-300, 0}});
    EXPECT_EQ(piece(0).position(), before);
    EXPECT_EQ(game.blindOpacity(), 0) << "the picture shows whole for a while";
    waitForPlay();
    driver.wait(Game::ANIM_TIME);
    EXPECT_DOUBLE_EQ(game.blindOpacity(), 0.5);
    for (const int level : {2, 3, 4}) {
        // Reaching the level is not enough: the blind is measured once the game is open and its
        // animation time has passed. It goes 0.5, 0.75, then 1 for levels 3 and 4.
        player->playUntil([&] { return activity.level() == level && game.isOpen(); });
        driver.wait(Game::ANIM_TIME);
        EXPECT_DOUBLE_EQ(game.blindOpacity(), level == 2 ? 0.75 : 1.0);
    }
}

TEST_F(PictureBlockTest, TurningGoesCounterClockwiseAQuarterAtATime) {
    startPlay();
    const Block& block = *nextPiece(game);
    driver.tap(block);
    const int start = block.orientation();
    for (int press = 1; press <= 4; ++press) {
        driver.tap(game.rotateButton());
        driver.wait(Block::ANIM_TIME);
        EXPECT_EQ(block.orientation(), (start + press) % 4);
        // The sum is passed on without wrapping, so span must take numbers above 3: a start of 3
        // and a fourth press give 7, the same footprint as 3.
        EXPECT_EQ(block.span(), block.coords().span(start + press)) << "the footprint turns too";
    }
}

TEST_F(PictureBlockTest, ThePictureIsRestoredOnlyWhenEveryPieceIsUprightAtHome) {
    startPlay();
    restoreAllBut(1);
    const Block& last = *nextPiece(game);
    EXPECT_EQ(activity.score(), 0);

    // Turned half round, it covers the same cells as upright, and snaps onto its home without a check.
    if (game.current() != &last) driver.tap(last);
    while (last.orientation() != 2) driver.tap(game.rotateButton());
    driver.wait(Block::ANIM_TIME);
    carryHome(last);
    EXPECT_EQ(last.toStage(), homeOnStage(game, last));
    // Turned upright there, it still waits for a touch.
    driver.tap(game.rotateButton());
    // Two presses take the orientation from 2 through 3 to 0.
    driver.tap(game.rotateButton());
    driver.wait(2s);
    EXPECT_EQ(last.orientation(), 0);
    // All eight pieces are now upright at home, yet they are still there: the check waits for the
    // tap below.
    EXPECT_EQ(game.pieces().size(), 8u) << "a turn runs no check";
    EXPECT_EQ(activity.score(), 0);

    // Drops the sounds heard so far, so that the arpeggio expected below belongs to the tap.
    driver.sounds();
    driver.tap(last);
    driver.wait(0.3s);
    EXPECT_TRUE(game.pieces().empty()) << "the pieces and the blind go, and the picture shows whole";
    EXPECT_THAT(driver.sounds(), testing::Contains("harp_arpeggio"));
    driver.wait(1s);
    EXPECT_EQ(activity.score(), 50);
    EXPECT_EQ(activity.level(), 2);
}

TEST_F(PictureBlockTest, TheDashboardShowsTheNextLevelFromTheNextSecond) {
    startPlay();
    restoreAllBut(0);
    driver.waitUntil([this] { return activity.score() == 50; });
    // The score and level have moved on by now while the label still reads 1; the noted time shows
    // when the next second has struck.
    const int time = activity.remainedTime();
    driver.waitForText("LEVEL  1", 0.1s);
    driver.waitUntil([&] { return activity.remainedTime() < time; });
    driver.waitForText("LEVEL  2", 0.1s);
}

TEST_F(PictureBlockTest, APieceLetGoOffTheGridStaysWhereItFell) {
    startPlay();
    const Block& block = *nextPiece(game);
    turnUpright(block);
    const Point home = homeOnStage(game, block);
    // 70 past the right edge is just enough for a piece two cells wide: its centre at 590 puts the
    // corner at 460, or 3.54 cells, which rounds to column 4. At 60 it would round to column 3 and
    // land on the grid.
    const Point offGrid = block.parent()->toStage(game.gridOrigin() + Point{4 * BLOCK_SIZE + 70, 65});
    driver.drag(0.3s, {block.toStage(), offGrid});
    driver.waitUntil([this] { return game.isOpen(); });
    EXPECT_LT(distance(block.toStage(), offGrid), 1);
    EXPECT_GT(distance(block.toStage(), home), BLOCK_SIZE);
}

TEST_F(PictureBlockTest, ThreeRestoredPicturesRecordOneHundredAndFifty) {
    player->playUntil([this] { return activity.score() == 150; });
    driver.wait(3s);
    activity.showGameOver();
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    EXPECT_THAT(recordedScores(), testing::ElementsAre(150));
}

TEST_F(PictureBlockTest, APieceHeldWhenTheTimeRunsOutStaysThere) {
    startPlay();
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 300s);
    const Block& block = *nextPiece(game);
    const Point held = block.toStage() + Point{-200, 0};
    driver.down(block.toStage());
    driver.move(held);
    // With one second left, the hold outlasts the clock, so the finger lifts after time has run
    // out.
    driver.wait(1.5s);
    driver.up();
    EXPECT_LT(distance(block.toStage(), held), 1);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), testing::ElementsAre(BaseActivity::PATIENCE_SCORE));
}

TEST_F(PictureBlockTest, APictureRestoredInTheLastSecondCountsButStartsNoOther) {
    startPlay();
    restoreAllBut(1);
    const Block& last = *nextPiece(game);
    // Turned beforehand, so that one drag of 0.3 seconds is all that must fit into the last
    // second.
    turnUpright(last);
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 300s);
    carryHome(last);
    player->playToTheEnd();
    EXPECT_EQ(activity.level(), 1);
    EXPECT_THAT(recordedScores(), testing::ElementsAre(50));
}

TEST_F(PictureBlockTest, AReplayDealsTheNextPictureInTheCycle) {
    // A copy, since the game deals other pictures before the comparison. The cycle runs on across
    // plays while the level starts again at 1.
    const std::string first = game.picture();
    player->playUntil([this] { return activity.score() == 50; });
    activity.showGameOver();
    player->startPlay();
    waitForPlay();
    EXPECT_NE(game.picture(), first);
    EXPECT_EQ(activity.level(), 1);
}

}  // namespace
}  // namespace velko::pictureblock

namespace velko::pictureblock {
namespace {

/// The parameter is the design height.
class PictureBlockPictures : public GameFixture<Game>, public testing::WithParamInterface<int> {
protected:
    PictureBlockPictures() : GameFixture({.game = "PictureBlock", .size = {1280, GetParam()}}) {}
};

// Six levels go once round the six pictures and thereby meet all four piece sets.
TEST_P(PictureBlockPictures, EveryPictureAndEveryPieceSetIsRestoredByTouches) {
    std::set<std::string> pictures;
    std::set<int> sets;
    player->startPlay();
    for (int level = 1; level <= 6; ++level) {
        driver.waitUntil([this] { return game.isOpen(); });
        // Picture and set are noted before playing on, because the next level replaces both.
        const std::string picture = game.picture();
        const int set = game.pieceSet();
        player->playUntil([&] { return activity.level() > level; });
        ASSERT_EQ(activity.score(), 50 * level) << picture << ", set " << set;
        pictures.insert(picture);
        sets.insert(set);
    }
    EXPECT_EQ(pictures.size(), 6);
    EXPECT_EQ(sets.size(), 4);
}

// The frame lies whole below the dashboard, and the pieces wait beside it, each in its own place, on the
// screen and clear of the dashboard.
TEST_P(PictureBlockPictures, ThePiecesWaitApartInTheTrayBesideTheFrameAndClearOfTheDashboard) {
    player->startPlay();
    // Four levels are one round of the piece sets, so the tray is seen with every set.
    for (int level = 1; level <= 4; ++level) {
        driver.waitUntil([this] { return game.isOpen(); });
        // Makes sure the boxes were found; with none, the checks for clearance would prove
        // nothing.
        ASSERT_EQ(dashboardBoxes(driver).size(), 3);
        const Rect frame = game.frame().stageBounds();
        EXPECT_TRUE(clearOfTheDashboard(driver, frame)) << "the frame, level " << level;
        std::vector<Rect> waiting;
        for (const Ptr<Block>& block : game.pieces()) {
            const Rect bounds = block->stageBounds();
            EXPECT_TRUE(clearOfTheDashboard(driver, bounds)) << "at " << bounds.x << ", " << bounds.y;
            EXPECT_FALSE(bounds.intersects(frame)) << "at " << bounds.x << ", " << bounds.y;
            // Comparing with the pieces gathered so far tests each pair once.
            for (const Rect& other : waiting) EXPECT_FALSE(bounds.intersects(other)) << "level " << level;
            waiting.push_back(bounds);
        }
        player->playUntil([&] { return activity.level() > level; });
    }
}

// Picked up, a piece grows to the size of its place in the grid; let go over the tray, it goes back to its
// own place there and shrinks again; let go elsewhere off the grid, it stays at full size.
TEST_P(PictureBlockPictures, APiecePickedUpGrowsAndOneLetGoOverTheTrayGoesBackToItsPlace) {
    player->startPlay();
    driver.waitUntil([this] { return game.isOpen(); });
    const Block& block = *nextPiece(game);
    const Point slot = game.slotOf(block);
    EXPECT_EQ(block.position(), slot);
    EXPECT_DOUBLE_EQ(block.scaleX(), Game::TRAY_SCALE);
    const Node& pieces = *block.parent();
    // Tray, slots and grid origin are in the space of the pieces' parent, so points go through it
    // to the stage. The 10 keeps the finger just inside the tray's corner.
    const Point inTray = pieces.toStage(game.tray().at(TOP_LEFT) + Point{10, 10});
    driver.down(block.toStage());
    driver.wait(0.2s);
    EXPECT_DOUBLE_EQ(block.scaleX(), 1);
    driver.move(inTray);
    driver.up();
    driver.waitUntil([this] { return game.isOpen(); });
    driver.wait(0.2s);
    EXPECT_EQ(block.position(), slot);
    EXPECT_DOUBLE_EQ(block.scaleX(), Game::TRAY_SCALE);

    const Point offGrid = pieces.toStage(game.gridOrigin() + Point{4 * BLOCK_SIZE + 70, 65});
    driver.drag(0.3s, {block.toStage(), offGrid});
    driver.waitUntil([this] { return game.isOpen(); });
    driver.wait(0.2s);
    EXPECT_LT(distance(block.toStage(), offGrid), 1);
    EXPECT_DOUBLE_EQ(block.scaleX(), 1);
}

// The empty prefix leaves the suite's name bare; the values are the two design heights.
INSTANTIATE_TEST_SUITE_P(, PictureBlockPictures, testing::Values(720, 960));

}  // namespace
}  // namespace velko::pictureblock
