/*
 * Checks the box-pushing board in two ways: plain boards built from map text, then the running
 * game, driven by taps on the stage. The fixture starts a play in its constructor, so a test of
 * the game begins on the first map. Taps go in through the driver, and the outcome is read from
 * the board's position, the sounds, the score and the bounds of the pictures.
 */
#include "activity/reasoning/warehouse/Game.h"

#include "Puzzle.h"
#include "activity/GameFixture.h"
#include "engine/ui/Button.h"

namespace velko::warehouse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(WareHouseBoard, FloorBeginsBehindTheFirstWallOfALine) {
    const Board board("\n######\r\n  #@$.#\r\n### \r\n####\n");
    // The blanks before the first wall of row 1 are outside, so its floor is x 3 to 5; the blank
    // after the walls of row 2 is floor, {3, 2}. The empty first line and the line ends add no
    // rows.
    EXPECT_EQ(board.cols(), 7);
    EXPECT_EQ(board.rows(), 4);
    EXPECT_THAT(board.floorCells(), ElementsAre(Cell{3, 1}, Cell{4, 1}, Cell{5, 1}, Cell{3, 2}));
    // In turn: no map, no worker, two workers, two boxes for one goal, neither box nor goal, and a
    // worker before the first wall.
    for (const char* map : {"", "#$.#", "#@@$.#", "#@$$.#", "#@ #", "@#$.#"}) {
        EXPECT_THROW(Board{map}, DataError) << map;
    }
}

TEST(WareHouseBoard, WalksGoRoundBoxesAndNeverThroughThem) {
    Board board("#######\n#@$ $.#\n#   #.#\n#######");
    // The box at {4, 1} and the wall at {4, 2} shut {5, 1} off. Walks that lead nowhere leave
    // nothing to undo either.
    EXPECT_THAT(board.walk({5, 1}), IsEmpty());
    EXPECT_THAT(board.walk({1, 1}), IsEmpty());
    EXPECT_THAT(board.walk({-1, 9}), IsEmpty());
    EXPECT_FALSE(board.undo());
    EXPECT_THAT(board.walk({3, 1}), ElementsAre(Cell{1, 2}, Cell{2, 2}, Cell{3, 2}, Cell{3, 1}));
}

class WareHouseTest : public GameFixture<Game> {
protected:
    WareHouseTest() : GameFixture({.game = "WareHouse"}) { player->startPlay(); }

    const Board& board() const { return game.playGround().board(); }
    void tapAtOnce(Cell cell) { driver.tap(game.playGround().toStage(centerOf(cell))); }
    void undoAtOnce() { driver.tap(*driver.findIn<Button>(game)); }
    /// Lets the move end, and returns its sounds.
    std::vector<std::string> tap(Cell cell) {
        // Drops the sounds of earlier moves.
        driver.sounds();
        tapAtOnce(cell);
        driver.wait(0.6s);
        return driver.sounds();
    }
    std::vector<Rect> pictures() const {
        std::vector<Rect> places;
        for (const auto& piece : game.playGround().children()) places.push_back(piece->bounds());
        return places;
    }
};

TEST_F(WareHouseTest, EveryMapIsSolvableAndEachBandAsksMoreThanTheLast) {
    const std::vector<Board> maps = readMaps();
    ASSERT_EQ(maps.size(), 39);
    std::vector<int> pushesOfBand(NO_LEVELS + 1);
    for (int index = 0; index < std::ssize(maps); ++index) {
        SCOPED_TRACE("map " + std::to_string(index + 1));
        Board map = maps[index];
        EXPECT_TRUE(map.rows() >= 5 && map.rows() <= 8 && map.cols() >= 6 && map.cols() <= 9);
        for (const auto [box, direction] : solve(map)) {
            // The worker must first stand behind the box: to push {2, 3} to the left, it walks to
            // {3, 3}.
            map.walk(box.neighbor(opposite(direction)));
            ASSERT_TRUE(map.push(direction));
            // The last map, index 38, falls in slot 7, which holds four maps and not five.
            ++pushesOfBand[index / 5];
        }
        EXPECT_TRUE(map.isSolved());
    }
    EXPECT_TRUE(std::is_sorted(pushesOfBand.begin(), pushesOfBand.begin() + NO_LEVELS));
}

TEST_F(WareHouseTest, TapsWalkAndPushAndUndoTakesAllBack) {
    const Board::Position dealt = board().position();
    const std::vector<Rect> dealtPictures = pictures();
    EXPECT_THAT(tap({2, 3}), IsEmpty()) << "a box that is not beside the worker";
    EXPECT_THAT(tap({0, 0}), IsEmpty()) << "a wall";
    EXPECT_THAT(tap({2, 4}), ElementsAre("waterdrip"));
    EXPECT_THAT(tap({2, 3}), ElementsAre("space_beep_1"));
    EXPECT_THAT(tap({2, 2}), ElementsAre("space_beep_1"));
    EXPECT_THAT(tap({2, 1}), ElementsAre("space_beep_3")) << "against the wall";
    EXPECT_EQ(board().position(), (Board::Position{{2, 2}, {{2, 1}, {3, 3}}}));

    // One walk and two pushes make three moves; the refused taps left nothing to take back.
    for (int move = 0; move < 3; ++move) undoAtOnce();
    EXPECT_EQ(board().position(), dealt);
    EXPECT_EQ(pictures(), dealtPictures);
}

TEST_F(WareHouseTest, NothingIsUndoneWhileTheWorkerMoves) {
    tapAtOnce({3, 3});
    undoAtOnce();
    // The board takes a move at once, while its picture is still under way, so a refused undo
    // leaves the worker on the tapped cell.
    EXPECT_EQ(board().position().worker, (Cell{3, 3}));
    driver.wait(0.2s);
    tapAtOnce({2, 1});
    undoAtOnce();
    EXPECT_EQ(board().position().worker, (Cell{2, 1}));
}

TEST_F(WareHouseTest, AWonBoardCountsOnceAndStaysAsItIs) {
    player->playUntil([this] { return board().isSolved(); });
    const Board::Position won = board().position();
    for (const Cell box : won.boxes) {
        tapAtOnce(box);
        undoAtOnce();
    }
    driver.wait(0.3s);
    EXPECT_EQ(board().position(), won);
    driver.wait(2s);
    EXPECT_EQ(activity.score(), 30);
    EXPECT_EQ(activity.level(), 2);
}

TEST_F(WareHouseTest, TheLastMapAddsTheSecondsLeftAndAReplayKeepsTheMaps) {
    const auto mapOfLevel = [this](int level) {
        player->playUntil([&] { return activity.level() == level && !board().isSolved(); });
        return board().position();
    };
    const Board::Position second = mapOfLevel(2);
    player->playToTheEnd();
    EXPECT_LT(activity.remainedTime(), 300) << "one countdown spans the play";
    EXPECT_THAT(recordedScores(), ElementsAre(7 * 30 + activity.remainedTime()));
    EXPECT_EQ(mapOfLevel(2), second);
}

}  // namespace
}  // namespace velko::warehouse
