/*
 * Checks the maze's rules on generated mazes alone, then drives the whole game through touches and
 * a scripted player. The game tests share a fixture that has already started play, take their
 * strokes from Player::nextStroke and compare the cat's tile, the footprints, the score and the
 * level before and after. Timing matters throughout: a stroke is computed only while the cat
 * stands still, because it starts from the cat's current tile.
 */
#include "activity/space/zorurizu/Game.h"

#include <map>
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::zorurizu {
namespace {

TEST(ZoruRizuMaze, HasItsDoorsFlowersAndBorderWhereTheRulesPutThem) {
    Random random(7);
    for (int maze = 0; maze < 200; ++maze) {
        const Maze world = Maze::generate(random);
        // These sizes must hold before going on, as the border checks below use 10 and 16, the
        // last row and column, as literals.
        ASSERT_EQ(world.cols(), 17);
        ASSERT_EQ(world.rows(), 11);
        const Cell exit = world.exit();
        const Cell entrance = world.entrance();
        EXPECT_EQ(exit.row, 0);
        EXPECT_EQ(entrance.row, 9);
        EXPECT_NE(exit.col, 1);
        EXPECT_NE(entrance.col, 1);
        // The way out is a gap in the top border, so the tile below it, one row further down, must
        // be open for the cat to reach it.
        EXPECT_TRUE(world.isWalkable(exit + Cell{0, 1}));
        for (int col = 0; col < world.cols(); ++col) {
            EXPECT_EQ(world.isWalkable({col, 0}), col == exit.col);
            EXPECT_FALSE(world.isWalkable({col, 10}));
        }
        for (int row = 0; row < world.rows(); ++row) {
            EXPECT_FALSE(world.isWalkable({0, row}));
            EXPECT_FALSE(world.isWalkable({16, row}));
        }
        ASSERT_EQ(world.flowers().size(), 10u);
        std::map<std::string_view, int> colours;
        std::set<Cell> places;
        for (const Maze::Flower& flower : world.flowers()) {
            EXPECT_EQ(world.code(flower.at), Maze::Code::open);
            places.insert(flower.at);
            ++colours[flower.type];
        }
        // The set drops duplicates, so ten places mean that no two flowers share a tile.
        EXPECT_EQ(places.size(), 10u);
        for (const std::string_view type : Maze::BONUS_FLOWERS) EXPECT_EQ(colours[type], 2);
        EXPECT_FALSE(world.shortestWay(entrance, exit).empty());
    }
}

TEST(ZoruRizuMaze, AddsOnlyNeighboursToAPathAndGoesRoundCornersByTheTileAboveOrBelowFirst) {
    Random random(3);
    const Maze world = Maze::generate(random);
    // Cells lie at odd columns and rows, so (1, 1) is open, and (1, 2) or (2, 1) too.
    const Cell cell{1, 1};
    // An empty list means that no step is needed; a refused step gives no value at all.
    EXPECT_EQ(world.stepsTo(cell, cell), std::vector<Cell>{});
    EXPECT_FALSE(world.stepsTo(cell, {3, 1}));  // skips a tile
    EXPECT_FALSE(world.stepsTo(cell, {0, 1}));  // the border
    for (const Cell outside : {Cell{-1, 1}, Cell{1, -1}, Cell{17, 1}, Cell{1, 11}}) {
        // The start is the border tile next to a negative target, (0, 1) for (-1, 1), and (1, 1)
        // for the targets past the far edges.
        EXPECT_FALSE(world.stepsTo({outside.col < 0 ? 0 : 1, outside.row < 0 ? 0 : 1}, outside));
    }
    for (const Cell to : {Cell{2, 1}, Cell{1, 2}}) {
        EXPECT_EQ(world.stepsTo(cell, to).has_value(), world.isWalkable(to));
    }
    const Cell right{2, 1};
    const Cell below{1, 2};
    // (2, 1) and (1, 2) are both next to (1, 1), so a diagonal from one to the other turns at it.
    if (world.isWalkable(right) && world.isWalkable(below) && !world.isWalkable({2, 2})) {
        // The tile below (2, 1) is (2, 2), which is closed here, so the path has to turn at (1, 1)
        // instead.
        EXPECT_EQ(world.stepsTo(right, below), (std::vector<Cell>{cell, below}));
    }
}

/// The pictures that a piece of the board and what it holds show.
int picturesOn(const Node& node) {
    // A hidden node takes its whole subtree out of the count, even children that are themselves
    // visible.
    if (!node.visible()) return 0;
    int count = dynamic_cast<const Image*>(&node) ? 1 : 0;
    for (const Ptr<Node>& child : node.children()) count += picturesOn(*child);
    return count;
}

// Play starts in the constructor, so each test body begins with a game under way.
class ZoruRizuTest : public GameFixture<Game> {
protected:
    ZoruRizuTest() : GameFixture({.game = "ZoruRizu"}) { player->startPlay(); }

    const PlayGround& board() const { return game.playground(); }
    Point cat() const { return board().onScreen(board().catTile()); }
    void waitForWalkToEnd() {
        driver.waitUntil([this] { return !board().isWalking(); });
    }
};

TEST_F(ZoruRizuTest, ATapOnTheCatOrATouchThatBeginsElsewhereStartsNoWalk) {
    const Cell start = board().catTile();
    driver.tap(cat());
    driver.wait(1s);
    EXPECT_FALSE(board().isWalking());
    const std::vector<Cell> way = Player::nextStroke(board());
    ASSERT_GE(way.size(), 2u);
    // The drag begins on the tile next to the cat and then crosses the cat's own tile, so only
    // where the touch began can keep the walk from starting.
    std::vector<Point> points{board().onScreen(way[1])};
    for (const Cell tile : way) points.push_back(board().onScreen(tile));
    driver.drag(0.5s, points);
    driver.wait(1s);
    EXPECT_EQ(board().catTile(), start);
    EXPECT_EQ(board().footprintCount(), 0u);
}

TEST_F(ZoruRizuTest, AWalkTakesSixteenFramesATileAndCountsOnlyWhereItEnds) {
    const std::vector<Cell> way = Player::nextStroke(board());
    ASSERT_GE(way.size(), 2u);
    const int before = activity.score();
    const std::vector<Cell> flowers = board().flowers();
    // nextStroke ends at the first flower after the cat's tile, so no tile before the last can
    // hold one, and a walk picks one flower at most.
    const bool endsOnFlower = std::ranges::find(flowers, way.back()) != flowers.end();
    Player(driver).draw(board(), way);
    // The cat's own tile gets no footprint: four tiles leave three.
    EXPECT_EQ(board().footprintCount(), way.size() - 1);
    const int frames = PlayGround::MAX_STEPS * static_cast<int>(way.size() - 1);
    // Stops two frames short of the end: four tiles are three steps, 3 x 16 = 48 frames, and after
    // 46 the cat must still be walking.
    for (int frame = 0; frame < frames - 2; ++frame) driver.step();
    EXPECT_TRUE(board().isWalking());
    driver.wait(0.2s);
    EXPECT_FALSE(board().isWalking());
    EXPECT_EQ(board().catTile(), way.back());
    EXPECT_EQ(board().footprintCount(), 0u);
    driver.wait(0.1s);
    EXPECT_EQ(activity.score(), before + (endsOnFlower ? 10 : 0));
    EXPECT_EQ(board().flowers().size(), flowers.size() - (endsOnFlower ? 1 : 0));
}

TEST_F(ZoruRizuTest, ATouchDuringAWalkStopsTheCatOnTheTileItIsSteppingTo) {
    const std::vector<Cell> way = Player::nextStroke(board());
    // With four tiles, way[2] is not the end of the path, so stopping there can't be mistaken for
    // finishing the walk.
    if (way.size() < 4) GTEST_SKIP() << "the first stroke is too short";
    Player(driver).draw(board(), way);
    // One whole tile and four frames more, so the cat has left way[1] and is on its step to
    // way[2].
    for (int frame = 0; frame < PlayGround::MAX_STEPS + 4; ++frame) driver.step();
    driver.tap(Point{640, 600});
    waitForWalkToEnd();
    EXPECT_EQ(board().catTile(), way[2]);
}

TEST_F(ZoruRizuTest, AFingerThatGoesPastTheWayOutAndOffTheWorldStopsThePathThere) {
    const auto reachesTheWayOut = [this] {
        const std::vector<Cell> stroke = Player::nextStroke(board());
        return !board().isWalking() && stroke.size() >= 2 && stroke.back() == board().maze().exit();
    };
    player->playUntil(reachesTheWayOut);
    ASSERT_TRUE(reachesTheWayOut());
    std::vector<Point> points;
    for (const Cell tile : Player::nextStroke(board())) points.push_back(Player::onStage(board(), tile));
    const Point exit = points.back();
    // The way out is in the top row, so the finger goes on above it, then far off the world, then
    // sideways out there.
    for (const Point beyond : {Point{exit.x, exit.y - 100}, Point{exit.x, -200}, Point{exit.x - 300, -200}}) {
        points.push_back(beyond);
    }
    const int score = activity.score();
    // Keeps the pace of Player::draw, 0.07 s a point, with the extra points counted in.
    driver.drag(0.07s * static_cast<double>(points.size()), points);
    driver.waitUntil([this] { return !board().isPlaying(); });
    EXPECT_EQ(activity.score(), score + 10);
}

TEST_F(ZoruRizuTest, AnEscapeScoresAtOnceAndBringsTheNextLevelAndMazeASecondLaterWithoutAddingTime) {
    int score = 0;
    // The condition notes the score at each check while the board still plays, so it is left
    // holding the last score seen before the escape.
    player->playUntil([&] {
        if (!board().isPlaying()) return true;
        score = activity.score();
        return false;
    });
    ASSERT_FALSE(board().isPlaying());
    EXPECT_EQ(activity.score(), score + 10);
    EXPECT_EQ(activity.level(), 1);
    const int time = activity.remainedTime();
    // The waits of 0.9 s and 0.2 s bracket the one-second pause: nothing new at 0.9 s, the next
    // maze by 1.1 s.
    driver.wait(0.9s);
    EXPECT_EQ(activity.level(), 1);
    EXPECT_FALSE(board().isPlaying());
    EXPECT_EQ(picturesOn(board()), 0) << "the rules leave the board empty for that second";
    driver.wait(0.2s);
    EXPECT_EQ(activity.level(), 2);
    EXPECT_TRUE(board().isPlaying());
    EXPECT_EQ(board().catTile(), board().maze().entrance());
    EXPECT_LT(activity.remainedTime(), time);
    // In 1.1 s a countdown in whole seconds drops by one or two, say from 40 to 39 or 38; time
    // added for the escape would break one of the bounds.
    EXPECT_GE(activity.remainedTime(), time - 2);
}

TEST_F(ZoruRizuTest, AWalkThatEndsAfterTheTimeOutStartsNoMazeAndThePlayIsRecordedOnce) {
    // Waits for the last second with the cat at rest, so that the walk drawn next is still going
    // when time runs out.
    player->playUntil([this] { return activity.remainedTime() <= 1 && !board().isWalking(); });
    const std::vector<Cell> way = Player::nextStroke(board());
    ASSERT_GE(way.size(), 2u);
    Player(driver).draw(board(), way);
    const int level = activity.level();
    player->playToTheEnd();
    driver.wait(5s);
    EXPECT_EQ(activity.level(), level);
    // One entry means one recording; a score under 5 is expected as 5, so 0 is recorded as 5.
    EXPECT_EQ(recordedScores(), std::vector{std::max(activity.score(), 5)});
}

// The tutorial's maze fills the whole screen at its own size, as in play; the message band lies over its top.
TEST(ZoruRizuTutorial, TheDemoFillsTheScreenUnderTheBand) {
    // The lambda ignores its argument, so the expected point is the same for every value passed.
    expectTheDemoPlaced("ZoruRizu", 1, [](double) { return Point{}; });
}

}  // namespace
}  // namespace velko::zorurizu
