/*
 * Checks RouteDigger from the level data up to whole games. Parsing and the terrain are tested on
 * small hand-made inputs; the levels are then dug along the winning tunnels, once straight into
 * the ground and once through the scripted player's touches, at two design heights. The remaining
 * tests place balls, dig or press Retry themselves and read the result from the ground, the score
 * and the button. Calling prepare builds a level directly, without the play that would lead to it.
 */
#include "activity/reasoning/routedigger/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::routedigger {
namespace {

// Cut to whole units just as the scripted player does it, so that digPath gets the same hole size
// here and both ways of digging follow the same path.
Size holeSize() {
    const Texture hole = texture("hole_green");
    return {std::trunc(hole.width()), std::trunc(hole.height())};
}

// Judges the ball by its lowest point, one radius below its centre, so a ball that merely overlaps
// the seat from above is not home yet.
bool home(const PlayGround& ground, int ball) {
    return ground.seats().at(ball).contains(ground.balls().at(ball)->position() + Point{0, BALL_RADIUS});
}

TEST(RouteDiggerLevel, ReadsColumnsFromOneAndRejectsWhatDoesNotFit) {
    const Level level = Level::parse(Json::parse(
        R"({"balls": [8, 10], "holes": [14, 10], "offsets": [0, -2], "obstacles": [[1, 3, 9, 1]]})"));
    // Column 8 is centred at 7 * 64 + 32 = 480. The hole in column 10 starts at that column's left
    // edge, 9 * 64 = 576, and its offset of -2 lifts it by two tiles, 128.
    EXPECT_EQ(level.ballStart(0), Point(480, 0));
    EXPECT_EQ(level.holeCorner(1, {96, 72}, 720), Point(576, 720 - 72 - STORE_FOOTING - 128));
    EXPECT_EQ(level.obstacles.at(0).bounds(), Rect(0, 256, 576, 32));
    // Offsets may be left out, and then each hole gets 0; a list that is given must match the
    // holes, as the fourth wrong level below shows.
    EXPECT_EQ(Level::parse(Json::parse(R"({"balls": [4], "holes": [5]})")).offsets, std::vector{0});
    // Each text breaks one rule: no balls at all, four of them, fewer holes than balls, an offset
    // list too short, and an obstacle of three numbers instead of four.
    for (const char* wrong :
         {R"({"balls": [], "holes": []})", R"({"balls": [1, 2, 3, 4], "holes": [1, 2, 3, 4]})",
          R"({"balls": [1, 2], "holes": [3]})", R"({"balls": [1], "holes": [3], "offsets": []})",
          R"({"balls": [1], "holes": [3], "obstacles": [[1, 2, 3]]})"}) {
        EXPECT_THROW(Level::parse(Json::parse(wrong)), DataError) << wrong;
    }
}

TEST(RouteDiggerTerrain, IsSolidWhereTheSoilIsMoreThanHalfOpaque) {
    // With cells of 30 this makes 3 columns by 2 rows. The first column is opaque, the second too
    // thin to be solid, and the third thin only up to x = 62.
    PixelBuffer soil(90, 60);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 90; ++x) soil.set(x, y, {BLACK, x < 30 ? 1.0 : x <= 62 ? 0.4 : 0.6});
    }
    physics::World space;
    Terrain terrain(soil, 30, 5);
    EXPECT_EQ(std::pair(terrain.columns(), terrain.rows()), std::pair(3, 2));
    // Below zero is solid and above zero is open.
    EXPECT_LT(terrain.iso(10, 10), 0);
    EXPECT_GT(terrain.iso(45, 10), 0);
    EXPECT_LT(terrain.iso(75, 10), 0);
    EXPECT_GT(terrain.iso(89.5, 10), terrain.iso(88, 10)) << "beyond the edge counts as open";
    // Halfway between pixels 29 and 30 the alpha is the mean of 255 and 0.4 * 255 = 102, that is
    // 178.5, which gives -50.5.
    EXPECT_NEAR(terrain.iso(29.5, 10), 128 - (255 + 102) / 2.0, 1);

    terrain.invalidate({0, 0, 90, 60}, space);
    for (int row = 0; row < 2; ++row) {
        EXPECT_TRUE(terrain.cell(0, row));
        EXPECT_FALSE(terrain.cell(1, row)) << "a cell without soil has no body";
        EXPECT_TRUE(terrain.cell(2, row));
    }
    EXPECT_TRUE(terrain.cell(0, 0)->contains({15, 15}));
    EXPECT_FALSE(terrain.cell(0, 0)->contains({33, 15}));
    EXPECT_TRUE(terrain.cell(2, 1)->contains({86, 56})) << "the soil reaches the picture's edges";
    // Two solid columns of two rows; the empty middle cells add nothing to the space.
    EXPECT_EQ(space.bodies().size(), 4);

    // A box at the corner rebuilds only cells of the table.
    soil.clear();
    terrain.invalidate({70, 40, 200, 200}, space);
    EXPECT_FALSE(terrain.cell(2, 1));
    // The whole picture was cleared, yet this cell lies above the box and keeps its old body: a
    // change to the soil reaches the physics only through invalidate.
    EXPECT_TRUE(terrain.cell(2, 0));
    EXPECT_EQ(space.bodies().size(), 3);
}

TEST(RouteDiggerTerrain, FollowsTheRimOfADugCircle) {
    PixelBuffer soil(120, 120);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x)
            soil.set(x, y, {BLACK, distance({x + 0.5, y + 0.5}, {60, 60}) < 40 ? 0.0 : 1.0});
    }
    physics::World space;
    Terrain terrain(soil, 30, 5);
    terrain.invalidate({0, 0, 120, 120}, space);
    // A cell without a body counts as open, so the pointer is tested before it is used.
    const auto solidAt = [&](Point p) {
        const physics::BodyPtr& cell = terrain.cell(int(p.x / 30), int(p.y / 30));
        return cell && cell->contains(p);
    };
    // The circle has a radius of 40, so the rim built from the cells may stray by less than 3
    // either way.
    for (int angle = 0; angle < 360; angle += 15) {
        const Point direction{std::cos(radians(angle)), std::sin(radians(angle))};
        EXPECT_FALSE(solidAt(Point{60, 60} + direction * 37)) << angle;
        EXPECT_TRUE(solidAt(Point{60, 60} + direction * 43)) << angle;
    }
}

/// The parameter is the design height.
class RouteDiggerLevels : public GameFixture<Game>, public testing::WithParamInterface<int> {
protected:
    // GetParam is static in GoogleTest, so it can be read here although the WithParamInterface
    // base is built after GameFixture.
    RouteDiggerLevels() : GameFixture({.game = "RouteDigger", .size = {1280, GetParam()}}) {}
};

TEST_P(RouteDiggerLevels, AreWonByTheirTunnels) {
    PlayGround& ground = game.playGround();
    // The tunnels are looked up by level number below, so a missing entry has to stop the test
    // here.
    ASSERT_EQ(game.levels().size(), winningTunnels().size());
    for (int number = 1; number <= std::ssize(game.levels()); ++number) {
        game.prepare(number);
        driver.wait(1s);
        for (const Tunnel& tunnel : winningTunnels()[number - 1]) {
            for (const Point p : digPath(game.plan(), tunnel, GetParam(), holeSize())) {
                // One point per frame lets the physics run while the tunnel grows, as it would
                // under a moving finger.
                ground.dig(p);
                driver.step();
            }
            // Twelve seconds of frames at the most, the same patience as the scripted player's.
            // The next tunnel is dug only after this ball's wait is over.
            for (int frame = 0; frame < 12 * FRAME_RATE && !home(ground, tunnel.ball); ++frame) driver.step();
            EXPECT_TRUE(home(ground, tunnel.ball) || ground.levelComplete())
                << "level " << number << ", ball " << tunnel.ball << " at "
                << ground.balls().at(tunnel.ball)->position().x << ", "
                << ground.balls().at(tunnel.ball)->position().y;
        }
        EXPECT_TRUE(ground.levelComplete()) << "level " << number;
    }
}

TEST_P(RouteDiggerLevels, AreAllWonByTouchesAndTheTimeLeftIsAdded) {
    player->playToTheEnd();
    EXPECT_GT(activity.remainedTime(), 0);
    // Ten levels at 50 points make 500, plus the seconds left. A Retry after the first level would
    // take 5 off and break the sum.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(10 * 50 + activity.remainedTime()));
}

INSTANTIATE_TEST_SUITE_P(, RouteDiggerLevels, testing::Values(720, 960));

class RouteDiggerTest : public GameFixture<Game> {
protected:
    RouteDiggerTest() : GameFixture({.game = "RouteDigger"}) {}

    PlayGround& ground() { return game.playGround(); }
};

TEST_F(RouteDiggerTest, TheFirstBallHasSettledOnTheSoilBeforePlayStarts) {
    driver.wait(2s);
    EXPECT_NEAR(ground().balls().at(0)->position().y, SOIL_TOP - BALL_RADIUS, 3);
    // A sleeping body shows that the ball has come to rest and is not just passing this height.
    EXPECT_FALSE(ground().balls().at(0)->awake());
}

TEST_F(RouteDiggerTest, ABallCountsOnlyInItsOwnSeatAndTheLevelEndsWhenAllAreHome) {
    game.prepare(8);  // three holes stacked in one column
    // Sets the ball's lowest point 2 above the seat's bottom, well inside the box. No frame is
    // stepped afterwards, so the balls stay exactly where they are put.
    const auto put = [this](int ball, int seat) {
        const Rect box = ground().seats().at(seat);
        ground().balls().at(ball)->setPosition({box.center().x, box.bottom() - 2 - BALL_RADIUS});
        ground().balls().at(ball)->setVelocity({});
    };
    // Balls 0 and 1 lie in each other's seats: every seat is filled, but two of them wrongly.
    put(0, 1);
    put(1, 0);
    put(2, 2);
    EXPECT_FALSE(ground().ballsHome());
    // Now balls 0 and 1 share seat 0, and ball 1 is still not in its own.
    put(0, 0);
    EXPECT_FALSE(ground().ballsHome());
    put(1, 1);
    EXPECT_TRUE(ground().ballsHome());
}

TEST_F(RouteDiggerTest, SoilDugInAFailedTryIsBackWhenTheLevelIsBuiltAgain) {
    game.prepare(1);
    const Point spot{640, 400};
    ground().dig(spot);
    EXPECT_FALSE(ground().soil().covers(640, 400));
    EXPECT_TRUE(ground().soil().covers(640, 445));
    // The picture and the physics are checked apart: covers reads the soil's pixels, while the
    // cell holds the body that balls rest on. Digging and rebuilding must change both.
    EXPECT_FALSE(ground().terrain().cell(int(spot.x / CELL_SIZE), int(spot.y / CELL_SIZE)));
    game.prepare(1);
    EXPECT_TRUE(ground().soil().covers(640, 400));
    EXPECT_TRUE(ground().terrain().cell(int(spot.x / CELL_SIZE), int(spot.y / CELL_SIZE)));
    EXPECT_FALSE(ground().soil().covers(640, SOIL_TOP - 1)) << "the air stays open";
}

// What is solid is read from the soil's alpha: every stratum, pebble and buried find is drawn over the
// ground, so no part of the soil lets a ball through before it is dug, at either height.
TEST_F(RouteDiggerTest, TheSoilIsSolidEverywhereBeforeItIsDug) {
    const PixelBuffer bare(texture("soil_texture"));
    // The picture has to fill the full width and reach the foot of the taller screen, or there
    // would be soil that this scan never sees.
    ASSERT_GE(bare.width(), 1280);
    ASSERT_GE(bare.height(), 960 - SOIL_TOP);
    // Stricter than the terrain, which needs only more than half opacity: a single pixel short of
    // full alpha fails.
    int open = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x) open += bare.get(x, y).alpha < 1;
    EXPECT_EQ(open, 0);
}

// The mark shows where to start digging; it is painted, never a change in what is solid.
TEST_F(RouteDiggerTest, TheSoilOverEachBallsColumnIsMarkedAndStaysSolid) {
    game.prepare(4);
    const PixelBuffer bare(texture("soil_texture"));
    const Texture mark = texture("start_mark");
    for (const int column : game.plan().balls) {
        // The middle of the column, counted from one. The bare picture's top row lies at SOIL_TOP,
        // so its row 24 is compared with the ground's row SOIL_TOP + 24.
        const int x = TILE_SIZE * (column - 1) + TILE_SIZE / 2;
        EXPECT_NE(ground().soil().get(x, SOIL_TOP + 24).color, bare.get(x, 24).color) << "column " << column;
        for (int y = SOIL_TOP; y < SOIL_TOP + mark.height(); ++y) {
            for (int dx = -int(mark.width() / 2); dx < mark.width() / 2; ++dx)
                ASSERT_EQ(ground().soil().get(x + dx, y).alpha, 1) << x + dx << ", " << y;
        }
    }
    EXPECT_EQ(ground().soil().get(40, SOIL_TOP + 24), bare.get(40, 24)) << "no mark away from the balls";
}

TEST_F(RouteDiggerTest, ALevelPastTheTablePlaysTheLast) {
    // The scripted player clamps in the same way: with ten levels, 14 becomes index 9.
    game.prepare(14);
    EXPECT_EQ(game.plan().balls, game.levels().back().balls);
    EXPECT_EQ(ground().balls().size(), 3);
}

TEST_F(RouteDiggerTest, RetryCostsFivePointsNeverBelowZeroAndBuildsTheLevelAnew) {
    player->startPlay();
    driver.tap(game.retryButton());
    EXPECT_FALSE(game.retryButton().takesTouches()) << "a second press has no effect";
    driver.wait(2.5s);
    // The score was 0 before the press, so the five points have nothing to come off.
    EXPECT_EQ(activity.score(), 0);
    EXPECT_TRUE(driver.sees("LEVEL  1"));

    // Waiting for the button as well as the level number makes sure that level 2 has started and
    // the next press counts.
    player->playUntil([this] { return activity.level() == 2 && game.retryButton().takesTouches(); });
    EXPECT_EQ(activity.score(), 50);
    driver.tap(game.retryButton());
    driver.wait(2.5s);
    EXPECT_EQ(activity.score(), 45);
    EXPECT_TRUE(game.retryButton().takesTouches());
}

// Retry gives up the level being played, never one already won or one that has not started.
TEST_F(RouteDiggerTest, RetryIsLockedFromTheGoalUntilTheNextLevelStarts) {
    player->startPlay();
    player->playUntil([this] { return ground().levelComplete(); });
    EXPECT_FALSE(game.retryButton().takesTouches());
    driver.waitUntil([this] { return activity.score() == 50; });
    // The ground is already playing before the button unlocks, so isPlaying alone does not tell
    // that Retry can be pressed.
    driver.waitUntil([this] { return ground().isPlaying(); });
    EXPECT_FALSE(game.retryButton().takesTouches()) << "built, but not yet started";
    driver.waitUntil([this] { return game.retryButton().takesTouches(); });
    EXPECT_EQ(activity.score(), 50);
    EXPECT_EQ(activity.level(), 2);
}

TEST_F(RouteDiggerTest, WinningTheLastLevelAddsTheSecondsLeft) {
    player->playUntil([this] { return activity.level() == 10 && game.retryButton().takesTouches(); });
    // Taken once level 10 has started, so only that level's 50 points and the time left are still
    // to come. Points lost to a Retry in earlier levels do not matter.
    const int before = activity.score();
    player->playToTheEnd();
    const int left = activity.remainedTime();
    EXPECT_GT(left, 0);
    EXPECT_THAT(recordedScores(), testing::ElementsAre(before + 50 + left));
}

// The tutorial's demo is the play's view of the first level at its own size from the screen's corner, so its
// soil, ball and holes stand where the play lays them; the band lies over the top of the scene.
TEST(RouteDiggerTutorial, TheDemoStandsAtItsOwnSizeAsThePlayDoes) {
    // The lambda ignores its argument and answers with the origin every time.
    expectTheDemoPlaced("RouteDigger", 1, [](double) { return Point{}; });
}

}  // namespace
}  // namespace velko::routedigger
