#include "activity/imagination/parkinglot/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/imagination/parkinglot/Car.h"
#include "app/view/base/BaseGameOver.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::parkinglot {
namespace {

using testing::ElementsAre;

// A car park of 5 x 4 cells with its exit in row 1:
//   row 0: A A . B .      A lies sideways, B stands upright in column 3
//   row 1: . P P B .      P is the player's car
//   row 2: . C C C .      C lies sideways
//   row 3: . . . . .
constexpr std::string_view SMALL = R"({"cols": 5, "rows": 4, "exit": 1,
    "cars": [[1, 1, 2, "R"], [0, 0, 2, "R"], [3, 0, 2, "D"], [1, 2, 3, "L"]]})";

// The title's six cars stand at their own size on their cells, counted from the screen's top left corner, on
// ground that covers the upper half of the screen; the third car's upper half lies above the top edge, and
// the long upright one ends where the ground does, under the band, at both heights.
TEST(ParkingLotTitle, SixCarsStandAtTheirOwnSizeOnCellsFromTheTopLeftCorner) {
    struct Placed {
        Rect cells;
        bool isMine;
    };
    const std::vector<Placed> expected{
        {{2, 1, 2, 1}, true},  {{1, 0, 2, 1}, false}, {{3, -1, 1, 2}, false},
        {{4, 0, 1, 4}, false}, {{5, 1, 3, 1}, false}, {{8, 1, 5, 1}, false},
    };
    inTitleAtEachHeight("ParkingLot", [&](Driver& driver, double height) {
        std::vector<const Car*> cars;
        std::vector<Rect> grounds;
        driver.find<BaseTitle>()->picture().visit([&](Node& node) {
            if (const auto* car = dynamic_cast<const Car*>(&node)) cars.push_back(car);
            const auto* image = dynamic_cast<const Image*>(&node);
            if (image && image->texture() == texture("tile_ground")) grounds.push_back(image->stageBounds());
        });
        ASSERT_EQ(cars.size(), expected.size());
        for (std::size_t i = 0; i < cars.size(); ++i) {
            SCOPED_TRACE(i);
            const Rect drawn = cars[i]->stageBounds();
            const Rect want{expected[i].cells.x * TILE_SIZE, expected[i].cells.y * TILE_SIZE,
                            expected[i].cells.width * TILE_SIZE, expected[i].cells.height * TILE_SIZE};
            EXPECT_NEAR(drawn.x, want.x, 0.5);
            EXPECT_NEAR(drawn.y, want.y, 0.5);
            EXPECT_NEAR(drawn.width, want.width, 0.5);
            EXPECT_NEAR(drawn.height, want.height, 0.5);
            EXPECT_EQ(cars[i]->mycar(), expected[i].isMine);
        }
        ASSERT_EQ(grounds.size(), 1U);
        EXPECT_NEAR(grounds[0].x, 0, 0.01);
        EXPECT_NEAR(grounds[0].y, 0, 0.01);
        EXPECT_NEAR(grounds[0].width, 1280, 0.01);
        EXPECT_NEAR(grounds[0].height, std::ceil(height / 2), 0.01);
        const Node& picture = driver.find<BaseTitle>()->picture();
        ASSERT_TRUE(picture.clipRect()) << "the long car runs on below the ground onto the page";
        // The ground lies at the picture's own origin, so the picture's space is the screen's.
        EXPECT_NEAR(picture.clipRect()->y + picture.clipRect()->height, std::ceil(height / 2), 0.01);
        EXPECT_LE(picture.clipRect()->y, 0);
    });
}

// What dresses the title's bare cells lies on the ground under no car and takes no touch, at both heights,
// and where the strip runs on below the cars it holds the planted kerb.
TEST(ParkingLotTitle, TheMarksAndTheKerbLieOnBareCellsAndTakeNoTouch) {
    inTitleAtEachHeight("ParkingLot", [&](Driver& driver, double height) {
        std::vector<Rect> cars;
        std::vector<const Node*> dressing;
        bool kerb = false;
        for (const auto& child : driver.find<BaseTitle>()->picture().children()) {
            if (dynamic_cast<const Car*>(child.get())) {
                cars.push_back(child->stageBounds());
                continue;
            }
            const auto* image = dynamic_cast<const Image*>(child.get());
            if (image && image->texture() == texture("tile_ground")) continue;
            dressing.push_back(child.get());
            kerb = kerb || (image && image->texture() == texture("title_hedge"));
        }
        EXPECT_GE(dressing.size(), 4U);
        EXPECT_EQ(kerb, height > 720);
        for (const Node* thing : dressing) {
            EXPECT_FALSE(thing->touchable());
            for (const Rect& car : cars) EXPECT_FALSE(thing->stageBounds().intersects(car));
        }
    });
}

TEST(ParkingLotRules, ACarReachesTheFirstCarOrWallEitherWay) {
    const CarPark park(SMALL);
    const auto reach = [&park](int car) { return std::pair(park.reach(car).first, park.reach(car).last); };
    EXPECT_EQ(reach(0), std::pair(0, 1));
    EXPECT_EQ(reach(1), std::pair(0, 1));
    EXPECT_EQ(reach(2), std::pair(0, 0));
    EXPECT_EQ(reach(3), std::pair(0, 2));  // not into the wall beside row 2
}

TEST(ParkingLotRules, OnlyACarInTheExitRowMayEnterTheGapAndOnlyThePlayersLeaves) {
    CarPark park(
        R"({"cols": 4, "rows": 2, "exit": 1, "cars": [[0, 1, 2, "R"], [1, 0, 2, "R"], [2, 1, 2, "R"]]})");
    EXPECT_EQ(park.reach(1).last, 2);  // not into the wall beside row 0
    EXPECT_EQ(park.reach(2).last, 3);  // its front in the gap: it blocks the exit
    ASSERT_TRUE(park.moveTo(2, 3));
    EXPECT_FALSE(park.isSolved());
    EXPECT_FALSE(park.moveTo(0, 3));
    EXPECT_TRUE(park.moveTo(0, 1));  // up to the car in the gap
    EXPECT_FALSE(park.isSolved());
}

TEST(ParkingLotRules, WhatIsNoCarParkIsRefused) {
    for (const std::string_view json : {
             R"({"cols": 4, "rows": 2, "exit": 2, "cars": [[0, 1, 2, "R"]]})",                  // exit below
             R"({"cols": 4, "rows": 2, "exit": 1, "cars": [[0, 1, 2, "R"], [1, 0, 2, "D"]]})",  // shared cell
             R"({"cols": 4, "rows": 2, "exit": 1, "cars": [[0, 1, 2, "R"], [3, 0, 2, "R"]]})",  // in the wall
             R"({"cols": 4, "rows": 2, "exit": 1, "cars": [[0, 1, 2, "X"]]})",  // no direction
             R"({"cols": 4, "rows": 2, "exit": 1, "cars": [[0, 0, 2, "R"]]})",  // not at the exit
             R"({"cols": 4, "rows": 2, "exit": 1, "cars": []})",                // no player
         }) {
        EXPECT_THROW(CarPark{json}, DataError) << json;
    }
}

TEST(ParkingLotRules, TheSampleIsSolvedByFourMoves) {
    CarPark park(R"({"cols": 4, "rows": 4, "exit": 2,
        "cars": [[0, 2, 2, "R"], [2, 0, 2, "R"], [2, 2, 2, "D"], [3, 1, 2, "U"]]})");
    EXPECT_FALSE(park.moveTo(2, 0));  // the car in row 0 is in the way
    EXPECT_TRUE(park.moveTo(1, 0));
    EXPECT_TRUE(park.moveTo(2, 0));
    EXPECT_TRUE(park.moveTo(3, 0));
    EXPECT_TRUE(park.moveTo(0, 3));
    EXPECT_TRUE(park.isSolved());

    const auto moves = solve(CarPark(SMALL));
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->size(), 3);
}

class ParkingLotTest : public GameFixture<Game> {
protected:
    explicit ParkingLotTest(Size size = {1280, 720}) : GameFixture({.game = "ParkingLot", .size = size}) {
        player->startPlay();
        driver.waitUntil([this] { return board.takesTouches(); });
    }

    /// Presses a car, moves the finger by `by` in the car park's units in the given steps, and lets go.
    void drag(int car, const std::vector<Point>& steps) {
        Point at = board.car(car).bounds().center();
        driver.down(board.toStage(at));
        for (const Point step : steps) driver.move(board.toStage(at += step));
        driver.up();
    }
    Cell cellOf(int car) const { return board.park().cars().at(car).cell; }

    const PlayGround& board = game.playground();
};

// Car park 1: the player's car stands at (2, 2) and may go right to column 3, where an upright car stops it.
TEST_F(ParkingLotTest, EveryShippedCarParkIsSolvedByItsRecordedMoves) {
    const std::vector<CarPark> levels = readLevels();
    ASSERT_EQ(levels.size(), SOLUTIONS.size());
    for (std::size_t level = 0; level < levels.size(); ++level) {
        CarPark park = levels[level];
        for (const auto& [car, position] : SOLUTIONS[level]) {
            ASSERT_FALSE(park.isSolved());
            ASSERT_TRUE(park.moveTo(car, position)) << "car park " << level + 1;
        }
        EXPECT_TRUE(park.isSolved()) << "car park " << level + 1;
    }
}

TEST_F(ParkingLotTest, AStepLongerThanACellStopsAtTheFirstCarInTheWay) {
    drag(0, {{300, 0}});
    EXPECT_EQ(cellOf(0), Cell(3, 2));
    drag(0, {{-40, 0}, {-400, 0}});
    EXPECT_EQ(cellOf(0), Cell(2, 2));  // a car stands in column 1
    EXPECT_EQ(activity.score(), 0);
}

TEST_F(ParkingLotTest, ACarSnapsToTheNearestCellAndStaysWhereItStartedAtNoCost) {
    drag(0, {{46, 0}});
    EXPECT_EQ(cellOf(0), Cell(2, 2));
    EXPECT_EQ(board.car(0).position(), Point(2, 2) * TILE_SIZE);
    drag(0, {{47, 0}});
    EXPECT_EQ(cellOf(0), Cell(3, 2));
    // Pressed against the car beyond, and brought back: it is where it started.
    drag(0, {{60, 0}, {-60, 0}});
    drag(0, {});
    EXPECT_EQ(cellOf(0), Cell(3, 2));
    // Upright: the car in column 1 goes down, not sideways.
    drag(4, {{90, 47}});
    EXPECT_EQ(cellOf(4), Cell(1, 2));
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(activity.level(), 1);
}

TEST_F(ParkingLotTest, ACarParkIsScaledByItsHeightAndCentredBelowTheBar) {
    for (const auto& [level, scale] : {std::pair(1, 1.0), std::pair(4, 656.0 / 896)}) {
        game.prepare(level);
        EXPECT_DOUBLE_EQ(board.scaleX(), scale) << level;
        const Rect bounds = board.bounds();
        EXPECT_NEAR(bounds.center().x, 640, 1) << level;
        EXPECT_NEAR(bounds.center().y, 64 + (720 - 64) / 2.0, 1) << level;
    }
}

TEST_F(ParkingLotTest, EachCarParkEarnsFiftyAndTheLastTheSecondsLeft) {
    player->playUntil([this] { return activity.level() == 5; });
    EXPECT_EQ(activity.score(), 200);
    EXPECT_EQ(activity.remainedTime() > 0, true);
    player->playUntil([this] { return activity.score() >= 500; });
    const int seconds = activity.remainedTime();
    driver.waitForText("+" + std::to_string(seconds), 1.1s);
    EXPECT_TRUE(driver.sees("LEVEL  10 / 10"));
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(500 + seconds));
}

TEST_F(ParkingLotTest, TheClockEndsThePlayWithThePointsOfTheCarParksSolved) {
    player->playUntil([this] { return activity.level() == 4; });
    driver.waitForText("TIME  0", 360s);
    EXPECT_FALSE(board.takesTouches());
    driver.waitUntil([this] {
        const auto* over = driver.find<BaseGameOver>();
        return over && over->takesTouches();
    });
    EXPECT_THAT(recordedScores(), ElementsAre(150));
}

// The car park solved in the last second brings its points, but the next one, built as the clock runs out,
// never takes touches, and the play ends once.
TEST_F(ParkingLotTest, ACarParkSolvedInTheLastSecondStartsNoOther) {
    player->playUntil([this] { return activity.level() == 4; });
    driver.waitUntil([this] { return board.takesTouches(); });
    const std::vector<Slides::Move>& moves = SOLUTIONS.at(3);
    for (std::size_t move = 0; move + 1 < moves.size(); ++move) slide(driver, board, moves[move]);
    driver.waitForText("TIME  1", 360s);
    driver.wait(0.5s);
    slide(driver, board, moves.back());
    EXPECT_EQ(activity.score(), 200);
    driver.wait(3s);
    EXPECT_FALSE(board.takesTouches());
    driver.waitUntil([this] {
        const auto* over = driver.find<BaseGameOver>();
        return over && over->takesTouches();
    });
    EXPECT_THAT(recordedScores(), ElementsAre(200));
}

}  // namespace
}  // namespace velko::parkinglot
