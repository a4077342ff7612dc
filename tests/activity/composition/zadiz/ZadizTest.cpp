#include <algorithm>

#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "activity/composition/zadiz/Game.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko::zadiz {
namespace {

using testing::ElementsAre;

/// Lays a piece that must fit, and returns what its loop is worth.
int lay(Board& board, int kind, int orientation, Cell pivot) {
    EXPECT_TRUE(board.fits(kind, orientation, pivot));
    return tileCount(board.place(kind, orientation, pivot));
}

Cell turnedClockwise(Cell offset) {
    return {-offset.row, offset.col};
}

Direction turnedClockwise(Direction side) {
    return static_cast<Direction>((static_cast<int>(side) + 1) % 4);
}

TEST(ZadizPieces, EachIsOneRunOfTrackFromItsFirstCellAndTurnsClockwise) {
    for (int kind = 0; kind < NO_KINDS; ++kind) {
        for (int orientation = 0; orientation < NO_ORIENTATIONS; ++orientation) {
            const Layout& layout = layoutOf(kind, orientation);
            for (std::size_t i = 1; i < layout.size(); ++i) {
                const Cell step = layout[i].offset - layout[i - 1].offset;
                const auto side = std::ranges::find_if(
                    DIRECTIONS, [step](Direction direction) { return Cell{}.neighbor(direction) == step; });
                ASSERT_NE(side, DIRECTIONS.end()) << kind << " " << orientation << " cell " << i;
                EXPECT_TRUE(opensTo(layout[i - 1].code, *side))
                    << kind << " " << orientation << " cell " << i;
                EXPECT_TRUE(opensTo(layout[i].code, opposite(*side)))
                    << kind << " " << orientation << " cell " << i;
            }
            const Layout& next = layoutOf(kind, (orientation + 1) % NO_ORIENTATIONS);
            for (std::size_t i = 0; i < layout.size(); ++i) {
                EXPECT_EQ(next[i].offset, turnedClockwise(layout[i].offset)) << kind << " " << orientation;
                for (const Direction side : openings(layout[i].code)) {
                    EXPECT_TRUE(opensTo(next[i].code, turnedClockwise(side))) << kind << " " << orientation;
                }
            }
        }
    }
}

TEST(ZadizBoard, FourCornersCloseALoopWorthFiveAndLeaveTheirCellsEmpty) {
    Board board;
    EXPECT_EQ(lay(board, 0, 0, {3, 2}), 0);
    EXPECT_EQ(lay(board, 0, 1, {4, 2}), 0);
    EXPECT_EQ(lay(board, 0, 3, {3, 3}), 0);
    EXPECT_EQ(lay(board, 0, 2, {4, 3}), 5);
    EXPECT_TRUE(std::ranges::all_of(board.grid(), [](const Code& code) { return code == EMPTY; }));
}

TEST(ZadizBoard, TheFrameOfASquareOfThreeIsWorthNine) {
    Board board;
    EXPECT_EQ(lay(board, 2, 0, {2, 2}), 0);  // the top-left corner with its arms
    EXPECT_EQ(lay(board, 0, 1, {4, 2}), 0);
    EXPECT_EQ(lay(board, 1, 1, {4, 3}), 0);
    EXPECT_EQ(lay(board, 0, 2, {4, 4}), 0);
    EXPECT_EQ(lay(board, 1, 2, {3, 4}), 0);
    EXPECT_EQ(lay(board, 0, 3, {2, 4}), 9);
}

TEST(ZadizBoard, TrackThatRunsOutOrComesBackThroughAClosedSideIsNoLoop) {
    Board board;
    lay(board, 0, 0, {0, 0});
    lay(board, 0, 1, {1, 0});
    lay(board, 0, 2, {1, 1});
    // The way round leads into this straight from the side, where it has no opening.
    EXPECT_EQ(lay(board, 1, 3, {0, 1}), 0);
    // This one runs off the board.
    EXPECT_EQ(lay(board, 1, 0, {10, 6}), 0);
    EXPECT_EQ(std::ranges::count(board.grid(), EMPTY), COLS * ROWS - 5);
}

TEST(ZadizBoard, APieceFitsOnlyOnEmptyCellsOfTheBoard) {
    Board board;
    lay(board, 3, 0, {5, 3});
    EXPECT_FALSE(board.fits(0, 0, {5, 2}));   // on track
    EXPECT_FALSE(board.fits(3, 0, {0, 0}));   // a cell above the top row
    EXPECT_FALSE(board.fits(4, 0, {10, 0}));  // a cell beyond the right edge
    EXPECT_TRUE(board.fits(4, 0, {1, 0}));
}

constexpr Cell MIDDLE_CELL{5, 3};

class ZadizTest : public GameFixture<Game> {
protected:
    ZadizTest() : GameFixture({.game = "Zadiz"}) { player->startPlay(); }
};

TEST_F(ZadizTest, APieceLeftAloneIsLaidWhereItStandsAndTheNextCannotBe) {
    driver.waitForText("GOAL  0 / 1", 2s);
    driver.waitUntil([this] { return game.playground().currentBlock() != nullptr; });
    driver.wait(7.5s);
    EXPECT_NE(game.playground().currentBlock(), nullptr);
    driver.wait(1s);
    EXPECT_NE(game.playground().board().grid()[MIDDLE_CELL], EMPTY);
    driver.wait(8.5s);
    EXPECT_FALSE(game.takesTouches());
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(5));
}

TEST_F(ZadizTest, EachPieceHasEightSecondsAndTheFifthLevelSeven) {
    driver.waitUntil([this] { return game.playground().currentBlock() != nullptr; });
    EXPECT_EQ(game.remainedTime(), 8);
    driver.waitForText("TIME  8", 0.1s);
    driver.wait(1s);
    driver.waitForText("TIME  7", 0.1s);
    game.prepare(5);
    EXPECT_EQ(game.remainedTime(), 7);
    EXPECT_EQ(game.playground().board().grid()[MIDDLE_CELL], EMPTY);
}

TEST_F(ZadizTest, TrackLaidInOneLevelStaysForTheNextAndGoesOnlyWithTheFirst) {
    driver.waitUntil([this] { return game.playground().currentBlock() != nullptr; });
    driver.wait(8.2s);
    ASSERT_NE(game.playground().board().grid()[MIDDLE_CELL], EMPTY);
    game.prepare(2);
    EXPECT_NE(game.playground().board().grid()[MIDDLE_CELL], EMPTY);
    EXPECT_EQ(game.noLoops(), 0);
    game.prepare(1);
    EXPECT_EQ(game.playground().board().grid()[MIDDLE_CELL], EMPTY);
}

class ZadizTutorialTest : public GameFixture<Game> {
protected:
    ZadizTutorialTest() : GameFixture({.game = "Zadiz"}) {}
};

TEST_F(ZadizTutorialTest, ADemoThatJamsIsDealtAgainFromAnEmptyBoard) {
    player->takeTutorial(2);
    Game& demo = *driver.find<Game>();
    const BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    driver.waitUntil([&demo] { return demo.playground().currentBlock() != nullptr; });
    driver.sounds();
    // The first piece is laid on the middle cell, and the second cannot be.
    driver.wait(16.7s);
    EXPECT_THAT(driver.sounds(), testing::Contains("space_beep_3"));
    EXPECT_EQ(demo.playground().board().grid()[MIDDLE_CELL], EMPTY);
    driver.wait(1.1s);
    ASSERT_NE(demo.playground().currentBlock(), nullptr);
    EXPECT_EQ(demo.playground().currentBlock()->kind(), 0);
    EXPECT_TRUE(demo.takesTouches());
    EXPECT_EQ(tutorial.scene(), 2);
    EXPECT_FALSE(tutorial.nextArrow().visible());
}

// While the goal is told, lit loops show on the board, clear of the ready sign; the demo that follows is
// dealt its pieces on a board with nothing over it.
TEST_F(ZadizTutorialTest, TheGoalsLoopsLieBesideTheReadySignAndGoBeforeTheFirstPiece) {
    constexpr double SIGN_REACH = 25;  // of the sign's box beyond its text
    player->takeTutorial(1);
    const BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    const Game& demo = dynamic_cast<const Game&>(tutorial.demo());
    const Node& table = *tutorial.gameContainer().children().front();
    const Rect board = demo.playground().stageBounds();
    const auto overBoard = [&] {
        std::vector<Rect> found;
        for (const Image* image : driver.findAll<Image>()) {
            if (!tutorial.gameContainer().contains(*image) || demo.contains(*image) ||
                table.contains(*image)) {
                continue;
            }
            if (image->stageBounds().intersects(board)) found.push_back(image->stageBounds());
        }
        return found;
    };
    const std::vector<Text*> signs = driver.findAll<Text>();
    const auto sign = std::find_if(signs.begin(), signs.end(),
                                   [](const Text* text) { return text->text() == "준비하세요"; });
    ASSERT_NE(sign, signs.end());
    const Rect signBox = (*sign)->stageBounds().inflated(SIGN_REACH);

    const std::vector<Rect> loops = overBoard();
    EXPECT_GE(loops.size(), 8u) << "a loop of three by three at least";
    for (const Rect& cell : loops) {
        EXPECT_TRUE(board.contains(cell)) << testing::PrintToString(cell);
        EXPECT_FALSE(cell.intersects(signBox)) << testing::PrintToString(cell);
    }

    driver.waitUntil([&] { return tutorial.nextArrow().visible(); });
    driver.tap(tutorial.nextArrow());
    driver.waitUntil([&] { return demo.playground().currentBlock() != nullptr; });
    EXPECT_EQ(tutorial.scene(), 2);
    EXPECT_THAT(overBoard(), testing::IsEmpty());
}

// The table's picture, 1280 by 960, draws the board's frame 22 wide round the board at 93, 232, and its
// shadow 8 below: the demo's board must lie in it, and the frame below the band, at either height.
TEST(ZadizTutorialLayout, TheDemosBoardLiesInTheTablesFrameBelowTheBand) {
    constexpr Point BOARD_IN_PICTURE{93, 232};
    constexpr double FRAME = 22;
    constexpr double SHADOW = 8;
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = "Zadiz", .size = {1280, height}});
        ScriptedPlayer::forRunningGame(driver)->takeTutorial(1);
        const BaseInstruction& tutorial = *driver.find<BaseInstruction>();
        const Rect board = dynamic_cast<const Game&>(tutorial.demo()).playground().stageBounds();
        const Rect picture = tutorial.gameContainer().children().front()->children().front()->stageBounds();
        EXPECT_NEAR(board.x - picture.x, BOARD_IN_PICTURE.x, 0.5);
        EXPECT_NEAR(board.y - picture.y, BOARD_IN_PICTURE.y, 0.5);
        EXPECT_EQ(board.size(), PlayGround::SIZE);
        EXPECT_GE(board.y - FRAME, demoArea(0).y);
        EXPECT_LE(board.bottom() + FRAME + SHADOW, height);
    }
}

}  // namespace
}  // namespace velko::zadiz
