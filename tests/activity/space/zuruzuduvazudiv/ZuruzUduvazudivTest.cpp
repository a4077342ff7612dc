/*
 * Tests a game in which a piggy must roll home over gaps on ramps the player draws. The checks
 * work at three depths: levels are read and a Board is stepped frame by frame with no screen, the
 * whole game is driven by touches through a scripted player, and the title picture is measured
 * cell by cell. Tests of the playing game start play and wait for the run button before they touch
 * anything, because the board is replaced after a try. Board tests go from Level to Board to
 * addRamp, then run once and step until the outcome is no longer rolling.
 */
#include "activity/space/zuruzuduvazudiv/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "activity/space/zuruzuduvazudiv/Obstacles.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/DataError.h"
#include "engine/display/Shape.h"

namespace velko::zuruzuduvazudiv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Outcome = Board::Run;

// One tile square, so the piggy's centre rides 32 units above whatever it rolls on.
constexpr Size PIGGY{64, 64};
constexpr int ROWS = 12;

// Leaves starting play to each test, since some of them need only the level data.
class ZuruzUduvazudivTest : public GameFixture<Game> {
protected:
    ZuruzUduvazudivTest() : GameFixture({.game = "ZuruzUduvazudiv"}) {}

    // All three conditions must hold at once. It serves the start of play as well as the wait for
    // a fresh board after a failed try.
    void waitForRunButton() {
        driver.waitUntil(
            [this] { return game.isPlaying() && game.runButton().showing() && game.takesTouches(); });
    }
    // The cast is unchecked: it holds only while the fixture's player for this game is the Player
    // declared in Player.h.
    Player& hands() { return static_cast<Player&>(*player); }

    const std::vector<Level> levels = Level::readAll(dataXML(), ROWS);
};

// Runs each test at both screen heights. The parameter is already set when the constructor runs,
// so it can go into the screen size there, and play has been started before a test body begins.
class ZuruzUduvazudivLevels : public GameFixture<Game>, public testing::WithParamInterface<int> {
protected:
    ZuruzUduvazudivLevels() : GameFixture({.game = "ZuruzUduvazudiv", .size = {1280, GetParam()}}) {
        player->startPlay();
    }
};

// The recorded ramps, drawn by touches, take the piggy home on every level without a failure.
TEST_P(ZuruzUduvazudivLevels, AreEachCrossedOnTheFirstTryAndTheSecondsLeftAreAdded) {
    player->playToTheEnd();
    EXPECT_EQ(activity.level(), NO_LEVELS);
    EXPECT_GT(activity.remainedTime(), 150);
    // Each level brings 20 and each second left 10, so 7 levels with 160 s left give 140 + 1600 =
    // 1740. ElementsAre also demands that there is exactly one record.
    EXPECT_THAT(recordedScores(), ElementsAre(NO_LEVELS * 20 + 10 * activity.remainedTime()));
}

// Nothing of the cliff lies under a box of the dashboard, on any level.
TEST_P(ZuruzUduvazudivLevels, NoRockLiesUnderTheDashboard) {
    std::vector<Rect> boxes;
    for (const auto& part : driver.find<BaseDashBoard>()->children()) {
        if (dynamic_cast<const Shape*>(part.get())) boxes.push_back(part->stageBounds());
    }
    // Without this count, a dashboard built of other nodes would leave no boxes and the loops
    // below would pass without comparing anything.
    ASSERT_EQ(boxes.size(), 3U);
    for (int level = 1; level <= NO_LEVELS; ++level) {
        game.prepare(level);
        const WallGrid& grid = game.board().grid();
        for (const Cell cell : grid.cells()) {
            if (!grid[cell]) continue;
            // Only the origin is converted to the stage and the size is taken over as it is, so
            // this relies on the board being drawn unscaled.
            const Rect rock{game.toStage(Board::rectOf(cell).origin()), Board::rectOf(cell).size()};
            for (const Rect& box : boxes) {
                EXPECT_FALSE(rock.intersects(box))
                    << "level " << level << ", cell " << cell.col << ", " << cell.row;
            }
        }
    }
}

// The rock and its ledges take no touches: what does, the drawing zones, the buttons and the piggy, lies on
// the screen below the dashboard, though the rock's last row runs on under the water and past the bottom
// edge.
TEST_P(ZuruzUduvazudivLevels, WhatTakesTouchesLiesOnTheScreenBelowTheDashboard) {
    for (int level = 1; level <= NO_LEVELS; ++level) {
        game.prepare(level);
        int touchable = 0;
        for (const Node* node : driver.findAll<Node>()) {
            // Only leaves are measured: a container's bounds would merely repeat those of its
            // children. Nodes outside the game, such as the dashboard's own, are passed over.
            if (!game.contains(*node) || !node->takesTouches() || !node->children().empty()) continue;
            ++touchable;
            const Rect box = node->stageBounds();
            EXPECT_TRUE(belowDashboard().contains(box)) << "level " << level << ": " << box.x << ", " << box.y
                                                        << " to " << box.right() << ", " << box.bottom();
        }
        EXPECT_GE(touchable, 2) << "the zones and the button at least";
    }
}

// A finger put down on rock or an obstacle draws nothing, though the zone lies under it there: every such
// spot of every level, and strokes from there into the zone.
TEST_P(ZuruzUduvazudivLevels, ATouchBegunOnRockOrAnObstacleOverAZoneStartsNoStroke) {
    for (int level = 1; level <= NO_LEVELS; ++level) {
        game.prepare(level);
        const Board& board = game.board();
        std::vector<Point> spots;
        for (const Rect& zone : board.zones()) {
            for (const Cell cell : board.grid().cells()) {
                // A zone reaches 16 units past its cells and so over the rock beside it. A zone
                // from 112, 176 to 400, 336 covers the strip 112 to 128 of the rock cell at column
                // 1, row 4, which gives the spot 120, 288.
                const Rect overlap = Board::rectOf(cell).intersection(zone);
                if (board.grid()[cell] && !overlap.empty()) spots.push_back(overlap.center());
            }
            // Just inside an obstacle picture's top left corner.
            for (const Board::Obstacle& obstacle : board.obstacles()) {
                if (const Point corner = obstacle.at + Point{4, 4}; zone.contains(corner))
                    spots.push_back(corner);
            }
        }
        ASSERT_FALSE(spots.empty()) << "level " << level;
        for (const Point spot : spots) {
            // The search can't come back empty, as every spot was gathered from inside one of
            // these zones. If zones overlap, the first one is taken.
            const Rect& zone =
                *std::ranges::find_if(board.zones(), [spot](const Rect& z) { return z.contains(spot); });
            // The finger goes on to the middle of the zone, where a stroke would be drawn had it
            // begun there, so an empty list shows that the starting point alone decides. The check
            // stops at the first stroke, which would otherwise still be listed for the next spot.
            driver.down(game.toStage(spot));
            driver.move(game.toStage((spot + zone.center()) / 2));
            driver.move(game.toStage(zone.center()));
            driver.up();
            ASSERT_TRUE(game.strokes().empty())
                << "level " << level << ", begun at " << spot.x << ", " << spot.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ZuruzUduvazudivLevels, testing::Values(720, 960));

// What the piggy stands on, and where the player draws, keeps clear of the dashboard and the water.
TEST_F(ZuruzUduvazudivTest, LevelsKeepToRowsTwoToSeven) {
    for (std::size_t number = 0; number < levels.size(); ++number) {
        const Board board(levels[number], ROWS, PIGGY);
        for (const Rect& zone : board.zones()) {
            // The 16 units are the margin by which a zone reaches past its cells. At the bottom,
            // row 7 ends at 8 * 64 = 512, so a zone may go down to 528.
            EXPECT_GE(zone.y, Board::MIN_ROW * Board::TILE_SIZE - 16) << "level " << number + 1;
            EXPECT_LE(zone.bottom(), 8 * Board::TILE_SIZE + 16) << "level " << number + 1;
        }
        for (const Cell cell : board.grid().cells()) {
            // The outermost columns are the side walls, which run down the board past row 7, so
            // the limits apply only to the ledges between them.
            if (cell.col == 0 || cell.col == Board::COLS - 1 || !board.grid()[cell]) continue;
            EXPECT_GE(cell.row, Board::MIN_ROW) << "level " << number + 1;
            EXPECT_LE(cell.row, 7) << "level " << number + 1;
        }
    }
}

TEST_F(ZuruzUduvazudivTest, TheFirstLevelIsLostWithoutARampAtBothHeights) {
    for (const int rows : {Board::rowsFor(720), Board::rowsFor(960)}) {
        Board board(Level::readAll(dataXML(), rows).front(), rows, PIGGY);
        board.run();
        Outcome run = Outcome::rolling;
        // The ten seconds are a bound, not an expected time: a piggy that got stuck would leave
        // the loop still rolling and fail the check below instead of hanging the test.
        for (int frame = 0; frame < 10 * FRAME_RATE && run == Outcome::rolling; ++frame) run = board.step();
        EXPECT_EQ(run, Outcome::fallen) << rows << " rows";
        EXPECT_LT(board.piggy().position().x, 8 * Board::TILE_SIZE) << "under the first ledge";
    }
}

TEST_F(ZuruzUduvazudivTest, WithoutARampThePiggyFallsAndTheLevelIsPlayedAgain) {
    player->startPlay();
    waitForRunButton();
    driver.tap(game.runButton());
    // Any end of the run stops this wait, also a wrong one such as a score gained, so that the
    // wait for the penalty after it is what fails.
    driver.waitUntil([this] { return !game.isRunning() || activity.score() != 0 || driver.sees("-5"); });
    driver.waitForText("-5");
    EXPECT_THAT(driver.sounds(), Contains("space_beep_3"));
    // The failed level stays on the dashboard while the next board is on its way.
    for (int frame = 0; frame < 2 * FRAME_RATE; ++frame) {
        ASSERT_TRUE(driver.sees("LEVEL  1 / 7"));
        driver.step();
    }
    waitForRunButton();
    EXPECT_EQ(activity.level(), 1);
    EXPECT_GT(game.piggy().y(), 0);
    hands().drawAndRun(game, ROUTES_HOME[0]);
    driver.waitForText("+20", 20s);
    // Exactly 20 shows that the penalty was not carried below zero: a score of -5 would have ended
    // at 15.
    EXPECT_EQ(activity.score(), 20);
}

TEST_F(ZuruzUduvazudivTest, RetryIsAFailedTryAndTheScoreStopsAtZero) {
    player->startPlay();
    waitForRunButton();
    // This ramp would take the piggy home, so the penalty below can come only from the retry
    // button and not from a fall.
    hands().drawAndRun(game, ROUTES_HOME[0]);
    driver.waitUntil([this] { return game.retryButton().showing(); });
    driver.tap(game.retryButton());
    driver.waitForText("-5");
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(activity.level(), 1);
}

// A run that would reach home after the countdown has ended changes nothing: one record, no next level.
TEST_F(ZuruzUduvazudivTest, APiggyOnItsWayHomeAtTheTimeOutLeavesOneRecord) {
    player->startPlay();
    waitForRunButton();
    // The piggy takes about seven seconds to get home, and its success follows 2.6 s later.
    driver.waitUntil([this] { return activity.remainedTime() <= 8; }, 400s);
    // Set off with 8 s left, the piggy arrives about 1 s before the countdown ends, and its
    // success would fall due about 1.6 s after it, which is the overlap under test.
    hands().drawAndRun(game, ROUTES_HOME[0]);
    driver.waitUntil([this] { return activity.remainedTime() <= 0; }, 20s);
    // Shows that the piggy did arrive. Without this, an ordinary time-out on the way would pass
    // the rest of the test too.
    EXPECT_FALSE(game.piggy().visible()) << "the piggy should have gone in at its door";
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 20s);
    // Five more seconds outlast the 2.6 s delay of the success, so a late one would have shown
    // itself in the record or the level by now.
    for (int frame = 0; frame < 5 * FRAME_RATE; ++frame) driver.step();
    EXPECT_THAT(recordedScores(), ElementsAre(BaseActivity::PATIENCE_SCORE));
    EXPECT_EQ(activity.level(), 1);
    EXPECT_FALSE(game.isPlaying());
}

TEST_F(ZuruzUduvazudivTest, StrokesStayInTheZoneWhereTheyBegan) {
    player->startPlay();
    waitForRunButton();
    const std::vector<Rect>& zones = game.board().zones();
    // From the first zone across the ledge into the second: what lies outside is left out.
    const Point start = zones[0].center();
    // The end keeps the height of the start, so the finger moves level and leaves the first zone
    // through its side.
    hands().draw(game, {start, {zones[1].center().x, start.y}});
    // A stroke begun on the rock draws nothing.
    hands().draw(game, {Board::rectOf(game.board().piggyCell() + Cell{0, 1}).center(), zones[0].center()});
    // One stroke in all: coming into the second zone with the finger still down starts no new one,
    // and the attempt from the rock adds none.
    ASSERT_EQ(game.strokes().size(), 1U);
    const std::vector<Point>& kept = game.strokes().front();
    // More than a start and an end must be kept, so the stroke has followed the finger up to the
    // zone's edge.
    EXPECT_GT(kept.size(), 3U);
    for (const Point point : kept) EXPECT_TRUE(zones[0].contains(point)) << point.x << ", " << point.y;
}

TEST(ZuruzUduvazudivBoard, WallsTakeTheirPictureFromTheirNeighbours) {
    const Level level = Level::read(
        R"({"piggy": 1, "home": 0, "speed": 4, "canvas": [[1, 0, 4, 2]], "obstacles": [["empty", 5, 1]]})",
        ROWS);
    const Board board(level, ROWS, PIGGY);
    const WallGrid& grid = board.grid();
    // The picture number adds up the neighbours that are rock: 1 left, 2 above, 4 right, 8 below,
    // with everything outside the grid counted as rock. Cell 19, 1 has the outside on its right
    // and rock below, 4 + 8 = 12; cell 18, 4 has rock left and right, 1 + 4 = 5. Where a ledge
    // meets a side wall all four are set, and instead of 15 the left wall takes 16 and the right
    // wall 17.
    const struct {
        Cell cell;
        int mask;
    } cases[] = {
        {{0, 0}, 11},  {{0, 8}, 11}, {{19, 1}, 12}, {{19, 11}, 14}, {{1, 4}, 1},  {{0, 4}, 16},
        {{19, 4}, 17}, {{6, 4}, 4},  {{7, 4}, 1},   {{17, 4}, 4},   {{18, 4}, 5},
    };
    for (const auto& [cell, mask] : cases) {
        EXPECT_EQ(wallType(grid, cell), mask) << "cell " << cell.col << ", " << cell.row;
    }
    // The inner parentheses are needed: the macro would otherwise split its argument at the comma
    // between the braces.
    EXPECT_FALSE((grid[{19, 0}])) << "the right wall begins below the top row";
    EXPECT_EQ(board.homeCell(), (Cell{18, 3}));
    // The zone is 4 by 2 tiles, 256 by 128, from the corner of column 2, row 3 at 128, 192. The
    // margin of 16 on every side makes it 288 by 160 from 112, 176.
    EXPECT_EQ(board.zones().front(), (Rect{112, 176, 288, 160}));
}

TEST(ZuruzUduvazudivBoard, RampsAreSliversUnderEachStepOfFourOrMore) {
    const Level level = Level::read(
        R"({"piggy": 1, "home": 0, "speed": 4, "canvas": [[1, 0, 4, 2]], "obstacles": [["empty", 5, 1]]})",
        ROWS);
    Board board(level, ROWS, PIGGY);
    EXPECT_EQ(board.addRamp({{200, 200}}), 0);
    // Short steps add up until they reach four instead of being dropped one by one: 200 to 204
    // gives the first sliver and 204 to 210 the second. Measured from neighbour to neighbour, only
    // the last step would count.
    EXPECT_EQ(board.addRamp({{200, 200}, {201, 201}, {203, 200}, {204, 200}, {210, 200}}), 2);
    EXPECT_EQ(board.addRamp({{300, 100}, {300, 120}}), 1);
}

TEST(ZuruzUduvazudivBoard, APiggyRollsAlongARampWithoutAHopAndOffItsEnd) {
    const Level level = Level::read(
        R"({"piggy": 1, "home": 0, "speed": 4, "canvas": [[1, 0, 4, 2]], "obstacles": [["empty", 5, 1]]})",
        ROWS);
    Board board(level, ROWS, PIGGY);
    std::vector<Point> stroke;
    // The points lie level with the tops of the ledges, row 4 at 4 * 64 = 256, and run from 130 to
    // 382, nearly the whole gap between 128 and 384. Their spacing of 9 is above the least step,
    // so each pair gets a sliver.
    for (double x = 130; x <= 384; x += 9) stroke.push_back({x, 256});
    board.addRamp(stroke);
    board.run();
    Outcome run = Outcome::rolling;
    for (int frame = 0; frame < 10 * FRAME_RATE && run == Outcome::rolling; ++frame) {
        run = board.step();
        const Point at = board.piggy().position();
        // The ledge after the ramp ends at 8 * 64 = 512, so up to 500 the piggy still has ground
        // under its centre. There it must keep to 256 - 32 = 224, and a bump at a joint between
        // slivers would show as a hop.
        if (at.x < 500) {
            ASSERT_NEAR(at.y, 224, 1) << "at x " << at.x;
        }
    }
    EXPECT_EQ(run, Outcome::fallen) << "the second gap has no ramp";
}

TEST(ZuruzUduvazudivData, LevelsThatDoNotFitTheBoardAreRefused) {
    // Each level has a single thing wrong, because the check sees only that a DataError was thrown
    // and not which rule threw it. The zone 19 wide, for instance, begins at column 2 and would
    // end past the 20 columns, and the last level lacks its list of obstacles altogether.
    const char* cases[] = {
        R"({"piggy": -1, "home": 0, "speed": 4, "canvas": [[1, 0, 4, 2]], "obstacles": []})",
        R"({"piggy": 9, "home": 0, "speed": 4, "canvas": [[1, 0, 4, 2]], "obstacles": []})",
        R"({"piggy": 1, "home": -4, "speed": 4, "canvas": [[1, 0, 4, 2]], "obstacles": []})",
        R"({"piggy": 1, "home": 0, "speed": 0, "canvas": [[1, 0, 4, 2]], "obstacles": []})",
        R"({"piggy": 1, "home": 0, "speed": 4, "canvas": [], "obstacles": []})",
        R"({"piggy": 1, "home": 0, "speed": 4, "canvas": [[1, 0, 19, 2]], "obstacles": []})",
        R"({"piggy": 1, "home": 0, "speed": 4, "canvas": [[1, 0, 0, 2]], "obstacles": []})",
        R"({"piggy": 1, "home": 0, "speed": 4, "canvas": [[1, 0, 4, 2]], "obstacles": [["castle", 5, 1]]})",
        R"({"piggy": 1, "home": 0, "speed": 4, "canvas": [[1, 0, 4, 2]], "obstacles": [["box", 17, 1]]})",
        R"({"piggy": 1, "home": 0, "speed": 4, "canvas": [[1, 0, 4, 2]], "obstacles": [["box", 5, -9]]})",
        R"({"piggy": 1, "home": 0, "speed": 4, "canvas": [[1, 0, 4, 2]]})",
    };
    for (const char* json : cases) EXPECT_THROW(Level::read(json, ROWS), DataError) << json;
}

TEST(ZuruzUduvazudivObstacles, OutlinesAreCentredOnTheirCentreOfMass) {
    const struct {
        const char* name;
        Point anchor;
    } cases[] = {{"tree", {71.94, 83.72}},   {"bush", {53.28, 25.48}},     {"box", {29.75, 30.42}},
                 {"barrel", {33.65, 43.73}}, {"mushroom", {24.89, 26.10}}, {"tree2", {49.29, 62.56}},
                 {"ladder", {31.25, 58.15}}};
    for (const auto& [name, anchor] : cases) {
        const Point found = Obstacles::anchorOf(Obstacles::lookup(name));
        EXPECT_NEAR(found.x, anchor.x, 0.01) << name;
        EXPECT_NEAR(found.y, anchor.y, 0.01) << name;
    }
    physics::World world;
    // Two bodies of one kind: moving the first must leave the second where it was, so they may not
    // share a placed outline.
    const physics::BodyPtr first = Obstacles::createBody(world, "box", {100, 100});
    const physics::BodyPtr second = Obstacles::createBody(world, "box", {300, 100});
    first->setPosition({500, 500});
    EXPECT_TRUE(second->contains({300, 100}));
    EXPECT_TRUE(first->contains({500, 500}));
    EXPECT_FALSE(second->contains({500, 500}));
    // Caught by hand because the wording is checked as well. ADD_FAILURE covers the case that
    // nothing is thrown.
    try {
        Obstacles::lookup("castle");
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Error: Body with name 'castle' does not exist");
    }
}

// The title's cliff lies in 64-unit cells across the width: three ledges of two cells on the row just above
// the quarter line's cell, at the left edge, the middle and the right edge, walled by the play's rule; the
// piggy stands on the left one, the tree on the middle one, the sign and home on the right one.
TEST(ZuruzUduvazudivTitle, ItsLedgesAndWhatStandsOnThemLieInTheCellsOfTheWidth) {
    inTitleAtEachHeight("ZuruzUduvazudiv", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        // The row above the cell that holds the quarter line: at height 720 the quarter is 180,
        // which lies in the third cell, so the row is 2 and its top 128; at 960 it is 240, row 3
        // and 192.
        const int sky = static_cast<int>(std::ceil((static_cast<int>(height) >> 2) / 64.0)) - 1;
        const double line = 64.0 * sky;
        // The numbers follow the neighbour sum of the play's walls. Column 0 has the outside on
        // its left and rock on its right, 1 + 4 = 5; column 10 has rock only on its right, 4;
        // column 11 only on its left, 1.
        const std::vector<std::pair<int, std::string>> ledges{{0, "wall_5"},  {1, "wall_1"},  {10, "wall_4"},
                                                              {11, "wall_1"}, {18, "wall_4"}, {19, "wall_5"}};
        std::vector<const Image*> walls;
        const std::vector<Texture> wallTextures = textures("wall_");
        const auto isWall = [&](const Image& image) {
            return std::ranges::find(wallTextures, image.texture()) != wallTextures.end();
        };
        const std::vector<Image*> images = driver.findAll<Image>();
        for (const Image* image : images) {
            if (!picture.contains(*image) || dynamic_cast<const Clip*>(image)) continue;
            if (isWall(*image)) walls.push_back(image);
        }
        ASSERT_EQ(walls.size(), ledges.size());
        // Walls and ledges are paired by index, so the walls must be found from left to right. The
        // size check above keeps the index in range.
        for (std::size_t k = 0; k < ledges.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(walls[k]->texture(), texture(ledges[k].second));
            EXPECT_EQ(walls[k]->stageBounds(), (Rect{64.0 * ledges[k].first, line, 64, 64}));
        }
        // The middle of the lower edge, the point by which a picture stands on its ledge, whatever
        // its size.
        const auto footOf = [&](const Image& image) {
            const Rect drawn = image.stageBounds();
            return Point{drawn.center().x, drawn.bottom()};
        };
        // The tree stands where cells 10 and 11 meet, 11 * 64 = 704, the middle of its ledge. The
        // sign and home stand in the middle of cells 18 and 19, 1152 + 32 and 1216 + 32.
        for (const auto& [name, x] : std::vector<std::pair<std::string, double>>{
                 {"obstacle_tree2", 704}, {"icon_exit", 1184}, {"icon_home", 1248}}) {
            SCOPED_TRACE(name);
            const auto found = std::ranges::find_if(images, [&](const Image* image) {
                return picture.contains(*image) && image->texture() == texture(name);
            });
            ASSERT_NE(found, images.end());
            EXPECT_NEAR(footOf(**found).x, x, 0.01);
            EXPECT_NEAR(footOf(**found).y, line, 0.01);
            EXPECT_NEAR((*found)->stageBounds().width, texture(name).width(), 0.01);
        }
        const Clip* piggy = driver.findIn<Clip>(picture);
        ASSERT_NE(piggy, nullptr);
        EXPECT_NEAR(footOf(*piggy).x, 96, 0.01);
        EXPECT_NEAR(footOf(*piggy).y, line, 0.01);
        // One unit to the right in the clip must be one unit to the right on the stage, so the
        // piggy is neither scaled nor mirrored.
        EXPECT_NEAR(piggy->toStage({1, 0}).x - piggy->toStage().x, 1, 1e-9);
        EXPECT_EQ(driver.findIn<Shape>(picture), nullptr) << "no ramp is drawn";
    });
}

}  // namespace
}  // namespace velko::zuruzuduvazudiv
