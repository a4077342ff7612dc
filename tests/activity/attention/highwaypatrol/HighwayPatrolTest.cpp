#include "activity/attention/highwaypatrol/Game.h"

#include "activity/GameFixture.h"

namespace velko::highwaypatrol {
namespace {

class HighwayPatrolTest : public GameFixture<Game> {
protected:
    HighwayPatrolTest() : GameFixture({.game = "HighwayPatrol"}) {}

    static void steerInto(Patrol& patrol, int lane) {
        while (patrol.playerLane() != lane) patrol.steer(lane < patrol.playerLane() ? -1 : 1);
    }

    void tapInto(int lane) {
        while (game.patrol().playerLane() != lane) {
            driver.tap(Point{lane < game.patrol().playerLane() ? 10 : 1270, 400});
        }
    }
};

TEST_F(HighwayPatrolTest, TheRoadRunsStraightAndBendsInTurns) {
    Road road(720);
    const auto horizonAfter = [&](int frames) {
        while (frames-- > 0) road.update(12);
        EXPECT_EQ(road.line(0).shift, 0);
        return std::abs(road.line(ROAD_LINES - 1).shift);
    };
    EXPECT_EQ(horizonAfter(151), 0);
    EXPECT_NEAR(horizonAfter(150), 223.5, 1e-6);
    EXPECT_EQ(horizonAfter(150), 0);
    EXPECT_NEAR(horizonAfter(150), 223.5, 1e-6);
}

TEST_F(HighwayPatrolTest, EachItemOfThePoolIsAnnouncedASecondAheadAndMetOnce) {
    Patrol patrol(4);
    std::array<int, LANES> rocks{};
    std::array<int, LANES> cones{};
    for (int frame = 1; frame <= 18 * 90 + 22; ++frame) {
        const auto met = patrol.update();
        const int phase = frame % 90;
        ASSERT_EQ(patrol.announced().has_value(), phase >= 60 || (frame >= 90 && phase < 22)) << frame;
        ASSERT_EQ(met.has_value(), frame > 90 && phase == 22) << frame;
        if (met) ++(met->rock ? rocks : cones)[met->lane];
        if (patrol.announced()) steerInto(patrol, patrol.announced()->lane);
    }
    EXPECT_THAT(rocks, testing::Each(4));
    EXPECT_THAT(cones, testing::Each(2));
}

TEST_F(HighwayPatrolTest, ALaneChangeCountsUntilTheItemIsLevelWithTheTruck) {
    for (const auto& [order, counts] : {std::pair{132, true}, std::pair{138, false}}) {
        Patrol patrol(1);
        const int lane = patrol.queued().lane;
        steerInto(patrol, (lane + 1) % LANES);
        while (!patrol.obstacle() || patrol.obstacle()->order < order) ASSERT_FALSE(patrol.update());
        steerInto(patrol, lane);
        bool met = false;
        while (patrol.obstacle()) met = patrol.update().has_value();
        EXPECT_EQ(met, counts);
    }
}

TEST_F(HighwayPatrolTest, TapsSteerByTheSideOfTheTruckNotOfTheScreen) {
    player->startPlay();
    for (const auto& [x, lane] : {std::pair{639, 0}, {100, 0}, {300, 1}, {640, 2}, {1200, 2}, {1000, 1}}) {
        driver.tap(Point{x, 300});
        EXPECT_EQ(game.patrol().playerLane(), lane) << x;
    }
}

TEST_F(HighwayPatrolTest, RocksEarnAndConesCostUntilTheTimeFreezesTheRoad) {
    player->startPlay();
    EXPECT_THAT(driver.sounds(), testing::Contains("car_driving"));
    int expected = 0;
    for (int count = 0; count < 39; ++count) {
        driver.waitUntil([this] { return game.patrol().announced().has_value(); });
        const Item item = *game.patrol().announced();
        tapInto(item.lane);
        driver.waitUntil([this] { return !game.patrol().announced(); });
        expected = std::max(0, expected + (item.rock ? 10 : -5));
        ASSERT_EQ(activity.score(), expected);
    }
    player->playToTheEnd();
    EXPECT_TRUE(game.patrol().announced());
}

}  // namespace
}  // namespace velko::highwaypatrol
