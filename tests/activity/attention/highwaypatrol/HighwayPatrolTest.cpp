/*
 * Checks the road's bends and the patrol's timetable as plain models stepped by update(), then the
 * running game steered by taps, and last the layout of the title picture. The model tests count
 * exact frames, so a new pace for items or bends shifts their numbers. The score test follows an
 * item from its announcement until that ends, and only then compares the score.
 */
#include "activity/attention/highwaypatrol/Game.h"

#include "activity/GameFixture.h"
#include "activity/attention/highwaypatrol/Landscape.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::highwaypatrol {
namespace {

class HighwayPatrolTest : public GameFixture<Game> {
protected:
    HighwayPatrolTest() : GameFixture({.game = "HighwayPatrol"}) {}

    // Steers the model itself, one lane a step. The loop ends only on reaching the lane, so it
    // must be one the patrol can get to.
    static void steerInto(Patrol& patrol, int lane) {
        while (patrol.playerLane() != lane) patrol.steer(lane < patrol.playerLane() ? -1 : 1);
    }

    // The same through touches, tapping near the screen's edges so that the tap falls beyond the
    // truck on the wanted side.
    void tapInto(int lane) {
        while (game.patrol().playerLane() != lane) {
            driver.tap(Point{lane < game.patrol().playerLane() ? 10 : 1270, 400});
        }
    }
};

TEST_F(HighwayPatrolTest, TheRoadRunsStraightAndBendsInTurns) {
    Road road(720);
    // The road keeps its state between calls, so the four checks fall after 151, 301, 451 and 601
    // frames. The absolute value leaves out which way the road bends.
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
    // Item n is met at frame 90n + 22: the first at 112 and the eighteenth at 1642, the last frame
    // of the loop.
    for (int frame = 1; frame <= 18 * 90 + 22; ++frame) {
        const auto met = patrol.update();
        const int phase = frame % 90;
        // An announcement runs from phase 60 across the turn of the cycle to phase 21, for
        // instance frames 60 to 111. Before frame 90 the early phases have nothing to announce.
        ASSERT_EQ(patrol.announced().has_value(), phase >= 60 || (frame >= 90 && phase < 22)) << frame;
        ASSERT_EQ(met.has_value(), frame > 90 && phase == 22) << frame;
        if (met) ++(met->rock ? rocks : cones)[met->lane];
        // Moves into the announced lane at once, so that no item is passed by and the counts below
        // cover the whole pool.
        if (patrol.announced()) steerInto(patrol, patrol.announced()->lane);
    }
    // Three lanes with four rocks and two cones each account for the 18 items.
    EXPECT_THAT(rocks, testing::Each(4));
    EXPECT_THAT(cones, testing::Each(2));
}

TEST_F(HighwayPatrolTest, ALaneChangeCountsUntilTheItemIsLevelWithTheTruck) {
    for (const auto& [order, counts] : {std::pair{132, true}, std::pair{138, false}}) {
        Patrol patrol(1);
        const int lane = patrol.queued().lane;
        // Starts one lane aside, wrapping from the last to the first, so that nothing is met
        // before the late change.
        steerInto(patrol, (lane + 1) % LANES);
        while (!patrol.obstacle() || patrol.obstacle()->order < order) ASSERT_FALSE(patrol.update());
        steerInto(patrol, lane);
        // Each update overwrites this, so what remains is the result of the one after which the
        // obstacle is gone.
        bool met = false;
        while (patrol.obstacle()) met = patrol.update().has_value();
        EXPECT_EQ(met, counts);
    }
}

TEST_F(HighwayPatrolTest, TapsSteerByTheSideOfTheTruckNotOfTheScreen) {
    player->startPlay();
    // The truck starts in lane 1, where 639 is left of it and 640 right. From lane 0 a tap at 300
    // is already to its right, and from lane 2 one at 1000 is to its left; 100 and 1200 lie beyond
    // the outer lanes and change nothing.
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
        // Copied, because the announcement is gone by the time the score is worked out.
        const Item item = *game.patrol().announced();
        tapInto(item.lane);
        driver.waitUntil([this] { return !game.patrol().announced(); });
        // The score stops at zero: a cone met at 0 leaves 0, not -5.
        expected = std::max(0, expected + (item.rock ? 10 : -5));
        ASSERT_EQ(activity.score(), expected);
    }
    player->playToTheEnd();
    // Still announced after the end, so the road stood still before this item was met.
    EXPECT_TRUE(game.patrol().announced());
}

// The title's mountains span the screen with their foot on the band; one picture of each rock stands on that
// line at its own width times its place, and the truck at half size at x 960; the cactus that dresses the
// desert lies under them all, the mountains too, so that nothing hides their foot, and takes no touch.
TEST(HighwayPatrolTitle, TheRocksAndTheTruckStandOnTheBandOverTheDesert) {
    inTitleAtEachHeight("HighwayPatrol", [&](Driver& driver, double) {
        const double baseline = std::floor(scaledHeight() / 4);
        const std::vector<Texture> rocks = textures(ROCK_PICTURES);
        ASSERT_FALSE(rocks.empty());
        // Each picture is kept with its index among the children, which stands for drawing order:
        // a lower index lies underneath.
        std::vector<std::pair<std::size_t, Rect>> rocksDrawn;
        std::optional<std::pair<std::size_t, const Image*>> truck;
        std::optional<std::size_t> floor;
        std::optional<std::size_t> mountains;
        const auto& children = driver.find<BaseTitle>()->picture().children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto* image = dynamic_cast<const Image*>(children[i].get());
            if (!image) continue;
            if (image->texture() == texture("mountain")) {
                mountains = i;
                EXPECT_NEAR(image->stageBounds().x, 0, 0.01);
                EXPECT_NEAR(image->stageBounds().width, 1280, 0.01);
                EXPECT_NEAR(image->stageBounds().bottom(), baseline, 0.01);
            }
            if (image->texture() == texture("truck_1")) truck = {i, image};
            if (image->texture() == texture("title_cactus")) {
                floor = i;
                EXPECT_FALSE(image->touchable());
            }
            for (const Texture& rock : rocks) {
                if (image->texture() == rock) rocksDrawn.emplace_back(i, image->stageBounds());
            }
        }
        // Equal counts make the indexing below valid. The rocks were gathered in drawing order, so
        // they must be drawn in the order of ROCK_PICTURES.
        ASSERT_EQ(rocksDrawn.size(), rocks.size());
        for (std::size_t k = 0; k < rocks.size(); ++k) {
            SCOPED_TRACE(k);
            // A rock 100 wide in third place is centred at x 300.
            EXPECT_NEAR(rocksDrawn[k].second.center().x, rocks[k].width() * double(k + 1), 0.01);
            EXPECT_NEAR(rocksDrawn[k].second.center().y, baseline, 0.01);
            // Guarded because the cactus is only required further down, after the rocks have been
            // checked.
            if (floor) {
                EXPECT_LT(*floor, rocksDrawn[k].first);
            }
        }
        ASSERT_TRUE(truck.has_value());
        EXPECT_NEAR(truck->second->scaleX(), TRUCK_SCALE, 1e-9);
        EXPECT_NEAR(truck->second->stageBounds().center().x, 960, 0.01);
        EXPECT_NEAR(truck->second->stageBounds().center().y, baseline, 0.01);
        ASSERT_TRUE(floor.has_value());
        EXPECT_LT(*floor, truck->first);
        ASSERT_TRUE(mountains.has_value());
        EXPECT_LT(*floor, *mountains);
    });
}

}  // namespace
}  // namespace velko::highwaypatrol
