#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "activity/space/verurire/Game.h"
#include "activity/space/verurire/PlayGround.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/DataError.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::verurire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A cell as the data file writes it.
constexpr Cell at(int row, int col) {
    return {col, row};
}

/// A0 B0 .  .
/// .  ## .  .
/// A1 B1 .  ##
/// A is joined down the left column; B only by winding through all the rest.
constexpr std::string_view WINDING =
    R"({"rows":3,"cols":4,"tiles":[[0,0],[0,1],[0,2],[0,3],[1,0],[1,2],[1,3],[2,0],[2,1],[2,2]],
        "flowers":[[[0,0],[2,0]],[[0,1],[2,1]]]})";

/// A0 .  A1
/// B0 .  B1
constexpr std::string_view ROWS =
    R"({"rows":2,"cols":3,"tiles":[[0,0],[0,1],[0,2],[1,0],[1,1],[1,2]],"flowers":[[[0,0],[0,2]],[[1,0],[1,2]]]})";

/// Touches down on the first cell, moves through the others and lifts; the steps of the moves.
std::vector<Step> draw(Board& board, const std::vector<Cell>& cells, bool lift = true) {
    std::vector<Step> steps{board.touchBegan(cells.front())};
    for (std::size_t index = 1; index < cells.size(); ++index)
        steps.push_back(board.touchMoved(cells[index]));
    if (lift) board.touchEnded();
    return steps;
}

TEST(VerurireBoard, ATrailGrowsOnlyIntoTheCellBesideItsEndAndShortensWhenTheFingerGoesBack) {
    Board board = parseBoard(WINDING);
    using enum Step;
    // Skipped and diagonal cells, no ground and the start flower itself are passed over.
    EXPECT_THAT(
        draw(board, {at(0, 1), at(0, 3), at(1, 2), at(1, 1), at(0, 1), at(0, 2), at(0, 3), at(1, 3)}, false),
        ElementsAre(selected, none, none, none, none, selected, selected, selected));
    EXPECT_THAT(board.ends()[2].pipes, ElementsAre(at(0, 2), at(0, 3), at(1, 3)));
    EXPECT_EQ(board.at(at(1, 3)), PIPE + 1);
    EXPECT_EQ(board.touchMoved(at(0, 2)), shortened);
    EXPECT_THAT(board.ends()[2].pipes, ElementsAre(at(0, 2)));
    EXPECT_EQ(board.at(at(0, 3)), EMPTY_TILE);
    EXPECT_EQ(board.at(at(1, 3)), EMPTY_TILE);
    // Lifting the finger on the board keeps an unfinished trail.
    EXPECT_FALSE(board.touchEnded());
    EXPECT_THAT(board.ends()[2].pipes, ElementsAre(at(0, 2)));
    EXPECT_FALSE(board.current());
}

TEST(VerurireBoard, ThePartnerJoinsOnlyFromACellBesideTheEndOfTheTrail) {
    Board board = parseBoard(WINDING);
    using enum Step;
    // Straight onto the partner, past the missing cell or across no ground: the pair stays apart.
    EXPECT_THAT(draw(board, {at(0, 0), at(2, 0)}), ElementsAre(selected, none));
    EXPECT_THAT(draw(board, {at(0, 1), at(1, 1), at(2, 1)}), ElementsAre(selected, none, none));
    EXPECT_THAT(draw(board, {at(0, 1), at(0, 2), at(1, 2), at(2, 1)}),
                ElementsAre(selected, selected, selected, none));
    EXPECT_FALSE(board.ends()[2].connected);
    EXPECT_THAT(draw(board, {at(0, 0), at(1, 0), at(2, 0), at(1, 0)}),
                ElementsAre(selected, selected, joined, none));
    EXPECT_TRUE(board.ends()[0].connected);
    EXPECT_TRUE(board.ends()[1].connected);
    EXPECT_THAT(board.ends()[0].pipes, ElementsAre(at(1, 0)));
}

TEST(VerurireBoard, TheBoardIsSolvedOnlyWithEveryPairJoinedAndNoTileEmpty) {
    Board board = parseBoard(WINDING);
    draw(board, {at(0, 0), at(1, 0), at(2, 0)});
    // B joined the short way leaves two tiles empty.
    EXPECT_EQ(draw(board, {at(0, 1), at(0, 2), at(1, 2), at(2, 2), at(2, 1)}).back(), Step::joined);
    EXPECT_FALSE(board.isSolved());
    // Starting again from B's other flower takes that trail away first.
    draw(board, {at(2, 1), at(2, 2)}, false);
    EXPECT_THAT(board.ends()[2].pipes, IsEmpty());
    EXPECT_FALSE(board.ends()[2].connected);
    EXPECT_THAT(board.ends()[3].pipes, ElementsAre(at(2, 2)));
    for (const Cell cell : {at(1, 2), at(1, 3), at(0, 3), at(0, 2), at(0, 1)}) board.touchMoved(cell);
    EXPECT_TRUE(board.touchEnded());
    EXPECT_TRUE(board.isSolved());
}

TEST(VerurireBoard, TrailsNeverCrossAndTouchesOnFlowersAndPipesDoWhatTheyShould) {
    Board board = parseBoard(ROWS);
    using enum Step;
    draw(board, {at(1, 0), at(1, 1)});
    EXPECT_THAT(draw(board, {at(0, 0), at(0, 1), at(1, 1), at(0, 2)}),
                ElementsAre(selected, selected, none, joined));
    EXPECT_EQ(board.at(at(1, 1)), PIPE + 1);
    // A touch on a pipe starts nothing.
    EXPECT_THAT(draw(board, {at(0, 1), at(1, 1)}), ElementsAre(selected, none));
    EXPECT_TRUE(board.ends()[0].connected);
    // A tap on a flower of a joined pair parts it and takes its trail away.
    board.touchBegan(at(0, 2));
    EXPECT_FALSE(board.touchEnded());
    EXPECT_FALSE(board.ends()[0].connected);
    EXPECT_FALSE(board.ends()[1].connected);
    EXPECT_EQ(board.at(at(0, 1)), EMPTY_TILE);
    // Off the grid the trail being drawn goes, and the rest of the touch draws nothing.
    EXPECT_THAT(draw(board, {at(1, 2), at(1, 1), at(2, 1), at(1, 1)}),
                ElementsAre(selected, selected, wrong, none));
    EXPECT_EQ(board.at(at(1, 1)), EMPTY_TILE);
    EXPECT_THAT(board.ends()[2].pipes, IsEmpty());
    EXPECT_THAT(draw(board, {at(0, 0), at(-1, 0)}), ElementsAre(selected, wrong));
    EXPECT_EQ(board.touchBegan(at(-1, 0)), none);
}

TEST(VerurireBoard, ABoardThatBreaksTheFormIsRefused) {
    const std::string_view broken[] = {
        R"({"rows":2,"cols":2,"tiles":[[0,0],[0,1]],"flowers":[]})",                     // no pair
        R"({"rows":2,"cols":2,"tiles":[[0,0],[0,1],[0,1]],"flowers":[[[0,0],[0,1]]]})",  // a tile twice
        R"({"rows":2,"cols":2,"tiles":[[0,0],[2,0]],"flowers":[[[0,0],[2,0]]]})",  // a tile off the board
        R"({"rows":2,"cols":2,"tiles":[[0,0],[0,1]],"flowers":[[[0,0],[1,1]]]})",  // a flower off the ground
        R"({"rows":2,"cols":2,"tiles":[[0,0],[0,1]],"flowers":[[[0,0],[0,0]]]})",  // two flowers in one cell
        R"({"rows":2,"cols":2,"tiles":[[0,0],[0,1]],"flowers":[[[0,0]]]})",        // half a pair
        R"({"rows":2,"cols":2,"tiles":[[0,0,1],[0,1]],"flowers":[[[0,0],[0,1]]]})",           // three numbers
        R"({"rows":7,"cols":2,"tiles":[[0,0],[0,1]],"flowers":[[[0,0],[0,1]]]})",             // too high
        R"({"rows":1,"cols":11,"tiles":[[0,0],[0,1]],"flowers":[[[0,0],[0,1]]]})",            // too wide
        R"({"rows":1,"cols":2,"tiles":[[0,0],[0,1]],"flowers":[[[0,0],[0,1]]],"paths":[]})",  // no path a
                                                                                              // pair
        R"({"rows":1,"cols":2,"tiles":[[0,0],[0,1]]})",
    };
    for (const std::string_view board : broken) EXPECT_THROW(parseBoard(board), DataError) << board;
    EXPECT_NO_THROW(parseBoard(WINDING));
}

class VerurireTest : public GameFixture<Game> {
protected:
    explicit VerurireTest(int height = 720) : GameFixture({.game = "Verurire", .size = {1280, height}}) {}
};

TEST_F(VerurireTest, EveryBoardKeepsAPathCoverThatSolvesItThroughTheRules) {
    const std::vector<std::vector<Board>> groups = readBoards();
    std::vector<std::size_t> sizes;
    for (const auto& group : groups) sizes.push_back(group.size());
    EXPECT_THAT(sizes, ElementsAre(1, 3, 3, 3, 3));
    const Board& first = groups[0][0];
    EXPECT_EQ(first.rows(), 5);
    EXPECT_EQ(first.cols(), 5);
    EXPECT_EQ(first.pairs(), 2);
    for (const Board& board : groups[1]) {
        EXPECT_EQ(board.rows(), 6);
        EXPECT_TRUE(board.cols() == 6 || board.cols() == 9);
        EXPECT_EQ(board.pairs(), 3);
    }
    for (int level = 1; level <= std::ssize(groups); ++level) {
        for (const Board& shipped : groups[level - 1]) {
            Board board = shipped;
            EXPECT_FALSE(board.isSolved());
            ASSERT_EQ(std::ssize(board.solution()), board.pairs()) << "level " << level;
            for (int type = 0; type < board.pairs(); ++type) {
                const std::vector<Cell>& path = board.solution()[type];
                EXPECT_EQ(path.front(), board.ends()[2 * type].cell);
                EXPECT_EQ(path.back(), board.ends()[2 * type + 1].cell);
                EXPECT_EQ(draw(board, path).back(), Step::joined) << "level " << level << ", pair " << type;
            }
            EXPECT_TRUE(board.isSolved()) << "level " << level;
        }
    }
}

class VerurireHeights : public VerurireTest, public testing::WithParamInterface<int> {
protected:
    VerurireHeights() : VerurireTest(GetParam()) {}
};

TEST_P(VerurireHeights, EveryBoardIsSolvedByTouchesWhereThePlayPutsIt) {
    const Rect area = belowDashboard();
    for (const auto& group : readBoards()) {
        for (const Board& board : group) {
            // Over the title, as the game would place it in play.
            const auto playground = activity.add<PlayGround>();
            playground->init(board);
            playground->fitBelowDashboard();
            const Rect placed = playground->stageBounds();
            EXPECT_LE(placed.width, area.width + 2) << board.cols() << " columns";
            EXPECT_LE(placed.height, area.height + 0.01);
            // Centred with the room that its trails may take.
            const Rect reach = playground->extent();
            EXPECT_NEAR(playground->toStage(reach.center()).y, area.center().y, 0.01);
            // Still large enough for a finger.
            EXPECT_GE(TILE_SIZE * playground->scaleX(), 100);
            for (const std::vector<Cell>& path : board.solution()) {
                driver.drag(CELL_TIME * std::ssize(path), pointsOf(*playground, path));
            }
            EXPECT_TRUE(playground->board().isSolved())
                << board.cols() << " columns, " << board.pairs() << " pairs";
            // Planted full, whatever flowers its trails brought into the top row, it stays clear of the
            // dashboard's boxes and on the screen.
            const Rect planted = playground->stageBounds();
            EXPECT_TRUE(area.contains(planted))
                << board.cols() << " columns: " << planted.x << ", " << planted.y << " to " << planted.right()
                << ", " << planted.bottom();
            EXPECT_FALSE(playground->touchable());
            playground->dispose();
        }
    }
}

TEST_P(VerurireHeights, TheScriptedPlayerSolvesEveryLevelWithTimeToSpare) {
    for (int level = 1; level <= 5; ++level) {
        player->playUntil(
            [this, level] { return activity.level() > level || activity.score() >= 100 * level; });
        EXPECT_GE(activity.score(), 100 * level);
        EXPECT_GE(activity.remainedTime(), 15) << "level " << level;
    }
}

// The title's field covers the upper half of the screen: the ground from the top left corner at its own size,
// and on it as many whole rows of ten flowers as the half holds, at full size, the types in turn along the
// rows.
TEST_P(VerurireHeights, TheTitlesFieldPlantsRowsOfTenFlowersOverTheUpperHalf) {
    const Node& picture = driver.find<BaseTitle>()->picture();
    const double height = stageRect().height;
    const std::vector<Texture> flowers = textures("flower_");
    const Texture ground = texture("tile_ground");
    std::vector<const Image*> planted;
    std::vector<Rect> grounds;
    for (const Image* image : driver.findAll<Image>()) {
        if (!picture.contains(*image)) continue;
        if (image->texture() == ground) grounds.push_back(image->stageBounds());
        if (std::ranges::find(flowers, image->texture()) != flowers.end()) planted.push_back(image);
    }
    ASSERT_EQ(grounds.size(), 1U);
    EXPECT_EQ(grounds.front(), (Rect{0, 0, 1280, std::floor(height / 2)}));
    const int rows = static_cast<int>(std::floor(height * 0.5 / TILE_SIZE));
    ASSERT_EQ(planted.size(), static_cast<std::size_t>(rows * 10));
    for (int i = 0; i < rows * 10; ++i) {
        const int row = i / 10, col = i % 10;
        const int type = (row * 10 + col) % static_cast<int>(flowers.size());
        const Image& flower = *planted[i];
        EXPECT_EQ(flower.texture(), flowers[type]) << row << ", " << col;
        const Rect drawn = flower.stageBounds();
        EXPECT_NEAR(drawn.width, flowers[type].width(), 0.01) << row << ", " << col;
        EXPECT_NEAR(drawn.center().x, flowerSpot({col, row}, type).x, 0.01) << row << ", " << col;
        EXPECT_NEAR(drawn.center().y, flowerSpot({col, row}, type).y, 0.01) << row << ", " << col;
    }
}

INSTANTIATE_TEST_SUITE_P(BothHeights, VerurireHeights, testing::Values(720, 960));

TEST_F(VerurireTest, ASolvedBoardPaysAHundredAtOnceAndItsSecondsHalfASecondLater) {
    player->startPlay();
    driver.waitForText("TIME  30", 2s);
    EXPECT_TRUE(driver.sees("LEVEL  1 / 5"));
    player->playUntil([this] { return activity.score() > 0; });
    const int secondsLeft = activity.remainedTime();
    EXPECT_EQ(activity.score(), 100);
    EXPECT_TRUE(driver.sees("SCORE  100"));
    EXPECT_TRUE(driver.sees("+" + std::to_string(secondsLeft)));
    EXPECT_FALSE(game.playground().takesTouches());
    driver.wait(0.4s);
    EXPECT_EQ(activity.score(), 100);
    driver.wait(0.2s);
    EXPECT_EQ(activity.score(), 100 + secondsLeft);
    driver.waitForText("SCORE  " + std::to_string(100 + secondsLeft), 0.1s);
    // The next board comes a second after, and starts with ten seconds more a second later.
    driver.wait(1.5s);
    EXPECT_TRUE(driver.sees("LEVEL  2 / 5"));
    EXPECT_TRUE(driver.sees("TIME  40"));
    EXPECT_TRUE(game.playground().takesTouches());
}

TEST_F(VerurireTest, TheTimeOutEndsThePlayOnceAndABoardFinishedAfterItCountsForNothing) {
    // All pairs but the last are laid, and then the countdown runs out.
    player->playUntil([this] {
        const Board& board = game.playground().board();
        return laidPairs(board) == board.pairs() - 1;
    });
    driver.waitUntil([this] { return activity.remainedTime() == 0; }, 31s);
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
    EXPECT_FALSE(game.playground().takesTouches());
    const Board& board = game.playground().board();
    const std::vector<Cell>& last = board.solution().back();
    driver.drag(CELL_TIME * std::ssize(last), pointsOf(game.playground(), last));
    EXPECT_FALSE(board.isSolved());
    driver.wait(8s);
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(activity.state(), BaseActivity::State::gameOver);
    EXPECT_THAT(recordedScores(), ElementsAre(BaseActivity::PATIENCE_SCORE));
}

TEST_F(VerurireTest, TheFifthBoardEndsThePlayAtOnceWithItsSecondsCounted) {
    player->playUntil([this] { return activity.state() != BaseActivity::State::gamePlay; });
    EXPECT_EQ(activity.level(), 5);
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
    EXPECT_TRUE(driver.sees("LEVEL  5 / 5"));
    const int withoutSeconds = activity.score();
    driver.wait(0.6s);
    const int score = activity.score();
    EXPECT_EQ(score, withoutSeconds + activity.remainedTime());
    driver.wait(6s);
    EXPECT_THAT(recordedScores(), ElementsAre(score));
    EXPECT_GE(score, 500);
}

// The tutorial's board stands as in play: the demo at the screen's corner at its own size, its board centred
// below the dashboard's row.
TEST(VerurireTutorial, TheDemosBoardStandsAsInPlay) {
    expectTheDemoPlaced("Verurire", 1, [](double) { return Point{}; });
    inTutorialAtEachHeight("Verurire", 1, [&](Driver&, const BaseInstruction& tutorial, double height) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const PlayGround& board = demo.playground();
        const Point middle = board.toStage(board.pivot());
        EXPECT_NEAR(middle.x, 640, 0.01);
        EXPECT_NEAR(middle.y, 64 + std::floor((height - 64) / 2), 0.01);
        EXPECT_LE(board.stageBounds().height, height - 64 + 0.01);
    });
}

TEST_F(VerurireTest, ADemoSolvedBeforeItsMessageHasFadedInStillLeavesTheNextArrow) {
    player->takeTutorial(1);
    BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    auto& demo = dynamic_cast<Game&>(tutorial.demo());
    EXPECT_FALSE(demo.playground().takesTouches());
    driver.waitUntil([&tutorial] { return tutorial.nextArrow().visible(); }, 1s);
    driver.tap(tutorial.nextArrow());
    driver.waitUntil([&demo] { return demo.playground().takesTouches(); }, 1s);
    EXPECT_FALSE(tutorial.nextArrow().visible());
    // A cell a frame: both trails are drawn within the second that the message takes.
    for (const std::vector<Cell>& path : demo.playground().board().solution()) {
        driver.drag(Seconds(std::ssize(path) - 1) / 30.0, pointsOf(demo.playground(), path));
    }
    EXPECT_TRUE(demo.playground().board().isSolved());
    EXPECT_EQ(tutorial.scene(), 2);
    driver.wait(2s);
    EXPECT_TRUE(tutorial.nextArrow().visible());
    EXPECT_FALSE(demo.playground().takesTouches());
    driver.waitUntil([&tutorial] { return tutorial.nextArrow().visible(); }, 1s);
    driver.tap(tutorial.nextArrow());
    driver.waitUntil([&tutorial] { return tutorial.playButton().visible(); }, 2s);
    EXPECT_EQ(tutorial.scene(), 3);
}

}  // namespace
}  // namespace velko::verurire
