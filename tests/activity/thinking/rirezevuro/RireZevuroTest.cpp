#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/thinking/rirezevuro/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/DataError.h"
#include "engine/ui/Button.h"

#include <cmath>
#include <numbers>

namespace velko::rirezevuro {
namespace {

using testing::ElementsAre;
using enum TrailStep;

/// Touches down on the first cell, moves through the others and lifts; the steps of the moves.
std::vector<TrailStep> draw(TrailBoard& board, const std::vector<Cell>& cells, bool lift = true) {
    std::vector<TrailStep> steps{board.touchBegan(cells.front())};
    for (std::size_t index = 1; index < cells.size(); ++index)
        steps.push_back(board.touchMoved(cells[index]));
    if (lift) board.touchEnded();
    return steps;
}

// A0 A1 B0
// .  .  .
// .  .  B1   on a 3 x 3 board (columns and rows from 1 in the text)
TrailBoard adjacent() {
    return parseLevel(3, " 1,1, 2,1,\n 3,1, 3,3 ");
}

TEST(RireZevuroBoard, APairJoinsOnlyFromAPipeCellBesideItsPartner) {
    TrailBoard board = adjacent();
    // Straight from one connector into its neighbour joins nothing: a pipe must leave and come back.
    EXPECT_THAT(draw(board, {{0, 0}, {1, 0}}), ElementsAre(selected, none));
    EXPECT_FALSE(board.ends()[0].connected);
    // The adjacent pair takes two cells.
    EXPECT_THAT(draw(board, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}),
                ElementsAre(selected, selected, selected, joined));
    // A fast finger that skips from the pipe's end onto a partner that is not beside it joins nothing.
    EXPECT_THAT(draw(board, {{2, 2}, {1, 2}, {1, 1}, {2, 0}}), ElementsAre(selected, selected, none, none));
    EXPECT_FALSE(board.ends()[2].connected);
    EXPECT_THAT(draw(board, {{2, 2}, {2, 1}, {2, 0}}), ElementsAre(selected, selected, joined));
    EXPECT_TRUE(board.ends()[0].connected);
    EXPECT_TRUE(board.ends()[1].connected);
}

TEST(RireZevuroBoard, ALevelThatBreaksTheFormIsRefused) {
    const std::string_view broken[] = {
        "",                                         // no colour
        "1,1,2",                                    // not four a colour
        "1,1,2,x",                                  // not a number
        "1,1,1,1",                                  // one cell twice
        "0,1,2,1",                                  // counted from 1
        "1,1,4,1",                                  // off a board of 3
        "1,1,2,1,1,2,2,2,1,3,2,3,3,1,3,2,3,3,1,1",  // more colours than the board holds cells
    };
    for (const std::string_view level : broken) EXPECT_THROW(parseLevel(3, level), DataError) << level;
    EXPECT_THROW(parseLevel(3, "1,1,3,1", "1,1 2,1 3,1;1,2"),
                 DataError);  // a path for a pair that is not there
    EXPECT_NO_THROW(parseLevel(3, "1,1,3,1", "1,1 2,1 3,1"));
}

class RireZevuroTest : public GameFixture<Game> {
protected:
    explicit RireZevuroTest(int height = 720) : GameFixture({.game = "RireZevuro", .size = {1280, height}}) {}
};

TEST_F(RireZevuroTest, EveryBoardIsAsAuthoredAndItsKeptPathsFillItThroughTheRules) {
    const std::vector<std::vector<TrailBoard>> groups = readLevels();
    ASSERT_EQ(groups.size(), 3U);
    const std::vector<std::vector<int>> colours{
        {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 6, 6, 6, 6, 6, 6, 6}, {5, 6, 6, 6, 7, 7, 7, 7, 7, 8}};
    int adjacentPairs = 0;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        std::vector<int> counts;
        for (const TrailBoard& shipped : groups[group]) {
            EXPECT_EQ(shipped.cols(), 5 + static_cast<int>(group));
            counts.push_back(shipped.pairs());
            TrailBoard board = shipped;
            ASSERT_EQ(std::ssize(board.solution()), board.pairs());
            for (int type = 0; type < board.pairs(); ++type) {
                const std::vector<Cell>& path = board.solution()[type];
                EXPECT_EQ(path.front(), board.ends()[2 * type].cell);
                EXPECT_EQ(path.back(), board.ends()[2 * type + 1].cell);
                adjacentPairs += besides(path.front(), path.back());
                EXPECT_EQ(draw(board, path).back(), joined) << "group " << group + 1 << ", pair " << type;
            }
            EXPECT_TRUE(board.isSolved()) << "group " << group + 1;
        }
        std::ranges::sort(counts);
        EXPECT_EQ(counts, colours[group]) << "group " << group + 1;
    }
    EXPECT_EQ(adjacentPairs, 1);
}

class RireZevuroHeights : public RireZevuroTest, public testing::WithParamInterface<int> {
protected:
    RireZevuroHeights() : RireZevuroTest(GetParam()) {}
};

// Every board, laid and placed as play places it, is cleared by dragging its kept paths cell by cell.
TEST_P(RireZevuroHeights, EveryBoardIsClearedByTouchesWhereThePlayPutsIt) {
    player->startPlay();
    driver.waitForText("TIME  60", 2s);
    for (const auto& group : readLevels()) {
        for (const TrailBoard& board : group) {
            const auto playground = activity.add<PlayGround>();
            playground->lay(board);
            const double height = stageRect().height;
            playground->setScale((height - 65) / playground->side());
            playground->setPosition({(1280 - playground->side() * playground->scaleX()) / 2, 65});
            EXPECT_GE(TILE_SIZE * playground->scaleX(), 80);
            for (const std::vector<Cell>& path : board.solution())
                driver.drag(CELL_TIME * std::ssize(path), pointsOf(*playground, path));
            EXPECT_TRUE(playground->board().isSolved()) << board.cols() << " cells a side";
            EXPECT_FALSE(playground->touchable());
            playground->dispose();
        }
    }
}

// Each board pays 100 for each level number and then the seconds left on its own countdown.
TEST_P(RireZevuroHeights, TheScriptedPlayerClearsEveryLevelWithTimeToSpare) {
    int expected = 0;
    for (int level = 1; level <= 3; ++level) {
        player->playUntil([this, expected, level] { return activity.score() >= expected + 100 * level; });
        const int secondsLeft = activity.remainedTime();
        EXPECT_GE(secondsLeft, 20) << "level " << level;
        expected += 100 * level + secondsLeft;
        driver.wait(0.6s);
        EXPECT_EQ(activity.score(), expected) << "level " << level;
    }
    EXPECT_NE(activity.state(), BaseActivity::State::gamePlay);
    driver.wait(8s);
    EXPECT_EQ(activity.state(), BaseActivity::State::gameOver);
    EXPECT_THAT(recordedScores(), ElementsAre(expected));
}

INSTANTIATE_TEST_SUITE_P(BothHeights, RireZevuroHeights, testing::Values(720, 960));

/// A pipe piece as the board shows it: its cell, whether it bends, and its clockwise quarter turns.
struct Piece {
    Cell cell;
    bool bend;
    int turns;
    bool operator==(const Piece&) const = default;
};

std::vector<Piece> piecesOf(const PlayGround& playground) {
    std::vector<Piece> pieces;
    for (const Ptr<Node>& node : playground.children().at(1)->children()) {
        const auto& image = dynamic_cast<const Image&>(*node);
        const int turns = static_cast<int>(std::lround(image.rotation() / (std::numbers::pi / 2)) + 4) % 4;
        pieces.push_back(
            {PlayGround::cellAt(image.position()), image.texture() == texture("pipe_bend"), turns});
    }
    std::ranges::sort(pieces, {}, &Piece::cell);
    return pieces;
}

// A0 .  .
// .  .  .
// .  .  A1
TEST_F(RireZevuroTest, PipesBendAtTheirCornersAndTheConnectorsFaceThem) {
    const auto playground = activity.add<PlayGround>();
    playground->lay(parseLevel(3, "1,1,3,3"));
    playground->setTouchable(true);
    const auto drag = [&](const std::vector<Cell>& cells) {
        driver.drag(CELL_TIME * std::ssize(cells), pointsOf(*playground, cells));
    };
    // The last piece stays straight along its step until the next one is laid.
    driver.down(playground->stageCenter({0, 0}));
    driver.move(playground->stageCenter({1, 0}));
    driver.move(playground->stageCenter({1, 1}));
    EXPECT_THAT(piecesOf(*playground), ElementsAre(Piece{{1, 0}, true, 2}, Piece{{1, 1}, false, 1}));
    EXPECT_TRUE(playground->isOpen(0));
    EXPECT_FALSE(playground->isOpen(1));
    // Back over its own pipe the finger shortens it, and the piece under it is straight again.
    driver.move(playground->stageCenter({1, 0}));
    EXPECT_THAT(piecesOf(*playground), ElementsAre(Piece{{1, 0}, false, 0}));
    driver.up();
    // Starting from a connector takes its colour's pipes away.
    drag({{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}});
    EXPECT_THAT(piecesOf(*playground),
                ElementsAre(Piece{{1, 0}, true, 2}, Piece{{1, 1}, false, 1}, Piece{{1, 2}, true, 0}));
    EXPECT_TRUE(playground->board().ends()[0].connected);
    EXPECT_TRUE(playground->isOpen(1));
    EXPECT_FALSE(playground->board().isSolved());
    // A tap on either connector of a joined pair parts it.
    driver.tap(playground->stageCenter({2, 2}));
    EXPECT_THAT(piecesOf(*playground), testing::IsEmpty());
    EXPECT_FALSE(playground->isOpen(0));
    EXPECT_FALSE(playground->board().ends()[1].connected);
    playground->dispose();
}

TEST_F(RireZevuroTest, AClearedBoardPaysItsLevelAtOnceAndItsSecondsHalfASecondLater) {
    player->startPlay();
    driver.waitForText("TIME  60", 2s);
    EXPECT_TRUE(driver.sees("LEVEL  1 / 3"));
    player->playUntil([this] { return activity.score() > 0; });
    const int secondsLeft = activity.remainedTime();
    EXPECT_EQ(activity.score(), 100);
    EXPECT_TRUE(driver.sees("+" + std::to_string(secondsLeft)));
    EXPECT_FALSE(game.playground().takesTouches());
    driver.wait(0.4s);
    EXPECT_EQ(activity.score(), 100);
    driver.wait(0.2s);
    EXPECT_EQ(activity.score(), 100 + secondsLeft);
    // The next board slides in a second after the clear, and starts with thirty seconds more a second later.
    driver.wait(1.5s);
    EXPECT_TRUE(driver.sees("LEVEL  2 / 3"));
    EXPECT_TRUE(driver.sees("TIME  90"));
    EXPECT_EQ(game.playground().board().cols(), 6);
    EXPECT_TRUE(game.playground().takesTouches());
    EXPECT_TRUE(stageRect().contains(game.playground().stageCenter({0, 0})));
}

TEST_F(RireZevuroTest, TheTimeOutEndsThePlayOnceAndABoardFinishedAfterItCountsForNothing) {
    player->playUntil([this] {
        const TrailBoard& board = game.playground().board();
        return laidPairs(board) == board.pairs() - 1;
    });
    driver.waitUntil([this] { return activity.remainedTime() == 0; }, 61s);
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
    EXPECT_FALSE(game.playground().takesTouches());
    const TrailBoard& board = game.playground().board();
    driver.drag(CELL_TIME * std::ssize(board.solution().back()),
                pointsOf(game.playground(), board.solution().back()));
    EXPECT_FALSE(board.isSolved());
    driver.wait(8s);
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(activity.state(), BaseActivity::State::gameOver);
    EXPECT_THAT(recordedScores(), ElementsAre(BaseActivity::PATIENCE_SCORE));
}

TEST_F(RireZevuroTest, TheTutorialGoesOnOnlyOnceTheBluePairIsJoined) {
    player->takeTutorial(1);
    BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    auto& demo = dynamic_cast<Game&>(tutorial.demo());
    const TrailBoard& first = demo.firstBoard();
    EXPECT_EQ(demo.playground().board().ends()[0].cell, first.ends()[0].cell);
    driver.waitUntil([&tutorial] { return tutorial.nextArrow().visible(); }, 2s);
    driver.tap(tutorial.nextArrow());
    driver.waitUntil([&demo] { return demo.playground().takesTouches(); }, 2s);
    // Red first: the pipe stays, and the way on stays shut.
    driver.drag(CELL_TIME * std::ssize(first.solution()[0]),
                pointsOf(demo.playground(), first.solution()[0]));
    EXPECT_TRUE(demo.playground().board().ends()[0].connected);
    driver.wait(1.5s);
    EXPECT_FALSE(tutorial.nextArrow().visible());
    EXPECT_TRUE(demo.playground().takesTouches());
    driver.drag(CELL_TIME * std::ssize(first.solution()[2]),
                pointsOf(demo.playground(), first.solution()[2]));
    EXPECT_FALSE(demo.playground().takesTouches());
    driver.waitUntil([&tutorial] { return tutorial.nextArrow().visible(); }, 2s);
    driver.tap(tutorial.nextArrow());
    driver.waitUntil([&tutorial] { return tutorial.playButton().visible(); }, 2s);
    EXPECT_EQ(tutorial.scene(), 3);
}

// The title's board is half the screen high, its middle on the band's top edge at seven tenths across; the
// tutorial's is three quarters of the screen high in the middle of the screen, at both heights.
TEST(RireZevuroScreens, TheTitlesAndTheTutorialsBoardsKeepTheirSizesAndPlaces) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "RireZevuro", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<const PlayGround*> boards;
        for (const PlayGround* board : driver.findAll<PlayGround>())
            if (picture.contains(*board)) boards.push_back(board);
        ASSERT_EQ(boards.size(), 1U) << height;
        const auto expectBoard = [height](const PlayGround& board, double side, Point middle) {
            const Point corner = board.parent()->toStage(board.position());
            const Point far = board.parent()->toStage(board.position() +
                                                      Point{board.side(), board.side()} * board.scaleX());
            EXPECT_NEAR(far.y - corner.y, side, 1e-6) << height;
            EXPECT_NEAR((corner.x + far.x) / 2, middle.x, 1e-6) << height;
            EXPECT_NEAR((corner.y + far.y) / 2, middle.y, 1e-6) << height;
        };
        expectBoard(*boards.front(), height / 2, {896, std::floor(height / 4)});

        ScriptedPlayer::forRunningGame(driver)->takeTutorial(1);
        const auto& demo = dynamic_cast<const Game&>(driver.find<BaseInstruction>()->demo());
        expectBoard(demo.playground(), 0.75 * height, {640, height / 2});
    }
}

}  // namespace
}  // namespace velko::rirezevuro
