/*
 * Checks the railroad game as a bare model stepped by hand, as a running game worked through the
 * driver, and as a picture measured on the stage. The model tests build their own Railroad from
 * the shipped plan, because toggled switches and cars stay in it from step to step. The running
 * game has the same plan at another place on its grid, so the tests of play reckon cells from the
 * start. There startPlay comes first, and waits stand between an action and the state it leads to.
 */
#include "activity/imagination/razavadavudav/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/imagination/razavadavudav/Pieces.h"
#include "app/view/base/BaseLevelOut.h"
#include "app/view/base/BaseTitle.h"

namespace velko::razavadavudav {
namespace {

using State = BaseActivity::State;

Plan shippedPlan() {
    return Plan::parse(Json::parse(dataXML().text("railroad")));
}

/// Runs frames until a car has arrived, and tells where.
Railroad::Arrival runToArrival(Railroad& railroad, int* frames = nullptr) {
    // The bound turns a car that never arrives into a failed test instead of an endless loop.
    // Counting from 1 makes the reported number the steps taken, the arriving one included.
    for (int frame = 1; frame < 10000; ++frame) {
        const auto arrivals = railroad.step();
        if (arrivals.empty()) continue;
        if (frames) *frames = frame;
        // Only the first arrival of the frame is handed back, which is enough for callers that
        // have a single car on the road.
        return arrivals.front();
    }
    throw std::runtime_error("no car arrived");
}

class RazavadaVudavTest : public GameFixture<Game> {
protected:
    explicit RazavadaVudavTest(Size size = {1280, 720})
        : GameFixture({.game = "RazavadaVudav", .size = size}) {}
};

TEST_F(RazavadaVudavTest, TheShippedRailroadNumbersItsStationsInOrderAndPlacesTheirHouses) {
    const Plan plan = shippedPlan();
    EXPECT_EQ(plan.tiles.size(), 37);
    EXPECT_EQ(plan.stuffs.size(), 38);
    const Railroad railroad(plan, {});
    EXPECT_EQ(railroad.start(), (Cell{1, 0}));
    ASSERT_EQ(railroad.stationCount(), 6);
    // The index is the station number, so the list also fixes the order in which the plan's
    // arrival tiles are numbered.
    const std::vector<Cell> arrivals{{5, 4}, {8, 3}, {10, 0}, {8, -5}, {14, -3}, {12, -5}};
    for (int station = 0; station < 6; ++station) {
        EXPECT_EQ(railroad.tiles().at(arrivals[station]).statonNo, station);
    }
    // Six numbered houses and, at index 0, a station without a number. That one shifts the houses
    // by one, hence the station + 1 below.
    ASSERT_EQ(railroad.stations().size(), 7);
    EXPECT_FALSE(railroad.stations()[0].number);
    EXPECT_EQ(railroad.stations()[0].offset, Point(-68, -125));
    // Each house stands one cell past its arrival tile in the direction of travel: the road ending
    // at (5, 4) has its house at (5, 5), the one ending at (8, -5) at (8, -6). The drawing offset
    // goes with that direction, so the three houses reached along a row share (4, -33).
    const std::vector<std::pair<Cell, Point>> houses{{{5, 5}, {-15, -42}}, {{9, 3}, {4, -33}},
                                                     {{11, 0}, {4, -33}},  {{8, -6}, {-20, -45}},
                                                     {{15, -3}, {4, -33}}, {{12, -6}, {-20, -45}}};
    for (int station = 0; station < 6; ++station) {
        const Station& house = railroad.stations()[station + 1];
        EXPECT_EQ(house.number, station);
        EXPECT_EQ(house.cell, houses[station].first);
        EXPECT_EQ(house.offset, houses[station].second);
    }
    // Nothing stands on the road.
    for (const Plan::Decoration& stuff : plan.stuffs)
        EXPECT_FALSE(railroad.tiles().contains(stuff.cell)) << stuff.name;
}

// Every house can be reached, so every car can be brought home; with no tap at all they all go to one.
TEST_F(RazavadaVudavTest, EveryHouseHasAWayAndWithoutTapsEveryCarGoesToTheSecond) {
    Railroad railroad(shippedPlan(), {});
    for (int station = 0; station < 6; ++station) {
        // routeHome tries both branches of each switch whatever it shows now, so this proves that
        // a way exists, not that the switches are set for it.
        EXPECT_TRUE(routeHome(railroad, Car{.station = station, .cell = railroad.start()})) << station;
    }
    int frames = 0;
    // A car for station 4 ends at (8, 3), the arrival of station 1, and so counts as wrong.
    railroad.addCar(4);
    const Railroad::Arrival arrival = runToArrival(railroad, &frames);
    EXPECT_EQ(arrival.car.cell, (Cell{8, 3}));
    EXPECT_FALSE(arrival.right);
    // From (1, 0) to (5, 0), down to (5, 3) and on to (8, 3) is 11 tiles with both ends counted.
    // At 32 frames a tile that makes 352 frames.
    EXPECT_EQ(frames, 11 * 32);
}

TEST_F(RazavadaVudavTest, TheRoutesOfTheSwitchesLeadToTheirHouses) {
    // For each house, the switches that a car passes and how they are set, from A at (5, 0) on.
    struct Case {
        int station;
        std::map<Cell, bool> settings;
        Cell arrival;
    };
    for (const auto& [station, settings, arrival] : std::vector<Case>{
             {0, {{{5, 0}, true}, {{5, 3}, false}}, {5, 4}},
             {1, {{{5, 0}, true}, {{5, 3}, true}}, {8, 3}},
             {2, {{{5, 0}, false}, {{8, 0}, false}}, {10, 0}},
             {3, {{{5, 0}, false}, {{8, 0}, true}, {{8, -3}, false}}, {8, -5}},
             {4, {{{5, 0}, false}, {{8, 0}, true}, {{8, -3}, true}, {{12, -3}, false}}, {14, -3}},
             {5, {{{5, 0}, false}, {{8, 0}, true}, {{8, -3}, true}, {{12, -3}, true}}, {12, -5}},
         }) {
        // A new railroad for each case, since switches toggled for one house would send the next
        // car astray.
        Railroad railroad(shippedPlan(), {});
        // The maps must be equal, so a switch that is not on the way may not appear among the
        // settings.
        EXPECT_EQ(routeHome(railroad, Car{.station = station, .cell = railroad.start()}), settings);
        for (const auto& [cell, turning] : settings) {
            // Switches start out turning, so only those that must lead straight on are toggled.
            // Station 1 needs both of its switches turning and gets no toggle; station 2 needs
            // two.
            if (!turning) {
                EXPECT_EQ(railroad.toggle(cell), Railroad::Toggle::toggled);
            }
        }
        railroad.addCar(station);
        const Railroad::Arrival home = runToArrival(railroad);
        EXPECT_TRUE(home.right) << station;
        EXPECT_EQ(home.car.cell, arrival) << station;
    }
}

TEST_F(RazavadaVudavTest, ASwitchWithACarOnItStaysAndOneToggledTwiceTurnsAgain) {
    Railroad railroad(shippedPlan(), {});
    const Cell a{5, 0};
    // The cell (2, 0) has road but no switch, so there is nothing to toggle.
    EXPECT_EQ(railroad.toggle({2, 0}), Railroad::Toggle::none);
    EXPECT_EQ(railroad.toggle(a), Railroad::Toggle::toggled);
    EXPECT_EQ(railroad.toggle(a), Railroad::Toggle::toggled);
    EXPECT_TRUE(railroad.tiles().at(a).turning);

    // With 21 frames a tile, the car is still on the switch after 20 steps and leaves it with the
    // 21st.
    railroad.setFramesPerTile(21);
    railroad.addCar(1);
    while (railroad.cars().front().cell != a) railroad.step();
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_EQ(railroad.toggle(a), Railroad::Toggle::occupied) << frame;
        railroad.step();
    }
    // The car has already taken its new direction while still on the switch's tile; the cell
    // changes only with the next step.
    EXPECT_EQ(railroad.cars().front().speed, (Cell{0, 1}));
    railroad.step();
    EXPECT_EQ(railroad.cars().front().cell, (Cell{5, 1}));
    EXPECT_EQ(railroad.toggle(a), Railroad::Toggle::toggled);
}

TEST_F(RazavadaVudavTest, ARailroadWithAnOpenBranchOrAStrayHouseIsRefused) {
    EXPECT_THROW(
        Plan::parse(Json::parse(R"({"tiles": [[0, 0, 0, 3], [1, 0, 0, 0], [2, 0, 2], [2, 1, 1, 1], [3, 0, 0]],
        "stuffs": []})")),
        DataError);
    EXPECT_THROW(
        Plan::parse(Json::parse(R"({"tiles": [[0, 0, 0, 3], [1, 0, 0, 0], [2, 0, 0, 4]], "stuffs": []})")),
        DataError);
    EXPECT_THROW(Plan::parse(Json::parse(R"({"tiles": [[0, 0, 0, 3], [1, 0, 0, 0], [2, 0, 0, 1]],
        "stuffs": [["tree", 0, 1, 0, 0]]})")),
                 DataError);
    // The accepted plan is a straight row whose tiles end in 3, 0, 1 and 4. The second refused
    // plan has no tile ending in 1, the third none ending in 4, so this one shows that the form of
    // the JSON is not what is refused.
    EXPECT_NO_THROW(
        Plan::parse(Json::parse(R"({"tiles": [[0, 0, 0, 3], [1, 0, 0, 0], [2, 0, 0, 1], [3, 0, 0, 4]],
        "stuffs": []})")));
}

TEST_F(RazavadaVudavTest, CarsDriveInTheirLanesAndTheRailroadSitsBelowTheDashboard) {
    // The shipped plan starts at (1, 0), so the game has moved it by three columns and three rows.
    EXPECT_EQ(game.railroad().start(), (Cell{4, 3}));
    PlayGround& ground = *make<PlayGround>();
    // Both counts equal 128 divided by the pixel speed, rounded down: 128 / 6 gives 21 and 128 / 4
    // gives 32. The speed of 4 must be set last, as the offsets below are reckoned with 32 frames
    // a tile.
    ground.setPixelSpeed(6);
    EXPECT_EQ(ground.maxCount(), 21);
    ground.setPixelSpeed(4);
    EXPECT_EQ(ground.maxCount(), 32);
    struct Case {
        Cell speed;
        int counter;
        Point offset;
    };
    const Cell cell{5, 2};
    // The corner of the cell on the slanted grid: (5 - 2) * 64 = 192 across and (5 + 2) * 32 = 224
    // down.
    const Point corner{64 * 3, 32 * 7};
    // Ten frames along a row move the car by 20 across and 10 down, from (12.8, -6.4) to (32.8,
    // 3.6). That is 64 / 32 and 32 / 32 a frame.
    for (const auto& [speed, counter, offset] : {Case{{1, 0}, 0, {12.8, -6.4}}, Case{{1, 0}, 10, {32.8, 3.6}},
                                                 Case{{0, 1}, 10, {44, 10}}, Case{{0, -1}, 10, {20, 22}}}) {
        const Car car{.cell = cell, .counter = counter, .speed = speed};
        const auto train = make<Train>(car, WHITE);
        ground.addTrain(train, car);
        ground.moveTrain(*train, car);
        EXPECT_NEAR(train->x(), corner.x + offset.x, 1e-6);
        EXPECT_NEAR(train->y(), corner.y + offset.y, 1e-6);
    }
}

// The school and a house at a side of the screen are drawn in from it, yet each still stands at the end of
// its road; and no decoration, which is drawn over the road, hides the middle of a switch's spot that the
// player must find and tap.
TEST(RazavadaVudavMap, HousesStandWholeAtTheirRoadsAndNoTreeHidesASwitch) {
    inPlayAtEachHeight<Game>("RazavadaVudav", [](Driver&, Game& game, double) {
        const PlayGround& ground = game.playground();
        const Railroad& railroad = game.railroad();
        std::vector<std::pair<Cell, Rect>> tiles;
        for (const Ptr<Node>& tile : ground.tiles().children()) {
            const auto& road = dynamic_cast<const RoadTile&>(*tile);
            tiles.emplace_back(road.cell(), road.stageBounds());
        }
        int houses = 0;
        for (const Ptr<IsoItem>& item : ground.items()) {
            // Houses and decorations are in the same list, so the type tells them apart.
            if (!dynamic_cast<const StationView*>(item.get())) continue;
            const Cell cell{item->footprint.col, item->footprint.row};
            const auto station = std::ranges::find(railroad.stations(), cell, &Station::cell);
            ASSERT_NE(station, railroad.stations().end());
            const Rect box = item->stageBounds();
            EXPECT_GE(box.x, 0) << "station at " << cell.col << ", " << cell.row;
            EXPECT_LE(box.right(), 1280) << "station at " << cell.col << ", " << cell.row;
            // The house's own tile and the road's end before it.
            bool atItsRoad = false;
            // A road can reach its house from the column before or from the row before or after:
            // the shipped house at (9, 3) is met from (8, 3), the one at (8, -6) from (8, -5).
            for (const Cell next : {Cell{cell.col - 1, cell.row}, Cell{cell.col, cell.row - 1},
                                    Cell{cell.col, cell.row + 1}, cell}) {
                for (const auto& [at, tile] : tiles) {
                    if (at == next && tile.intersects(box)) atItsRoad = true;
                }
            }
            EXPECT_TRUE(atItsRoad) << "station at " << cell.col << ", " << cell.row;
            ++houses;
        }
        // The six numbered houses and the station without a number; the count also keeps the loop
        // from passing with nothing checked.
        EXPECT_EQ(houses, 7);
        int switches = 0;
        for (const Ptr<Node>& spot : ground.spots().children()) {
            const Point middle = spot->stageBounds().center();
            for (const Ptr<IsoItem>& item : ground.items()) {
                if (!dynamic_cast<const Stuff*>(item.get())) continue;
                EXPECT_FALSE(item->stageBounds().contains(middle))
                    << "a decoration at " << item->footprint.col << ", " << item->footprint.row
                    << " over the switch at " << middle.x << ", " << middle.y;
            }
            ++switches;
        }
        // In the shipped plan's cells these are (5, 0), (5, 3), (8, 0), (8, -3) and (12, -3).
        EXPECT_EQ(switches, 5);
    });
}

TEST_F(RazavadaVudavTest, AWrongCarAtALowScoreTakesItToZeroAndTheLevelOutShowsTheNextLevel) {
    player->startPlay();
    // With no tap, every car goes to the second house; the first, unless it belongs there, is wrong.
    const Cell a = game.railroad().start() + Cell{4, 0};
    // A first car for station 1 would arrive right without a tap. Toggling the first switch sends
    // it straight on, away from that house.
    if (game.railroad().cars().front().station == 1) driver.tap(game.spotOf(a));
    driver.waitForText("-5", 20s);
    // The loss of 5 is shown in full, but the score stops at zero.
    EXPECT_EQ(activity.score(), 0);
    driver.waitUntil([&] { return activity.state() == State::levelOut; }, 60s);
    EXPECT_TRUE(driver.sees("LEVEL  2 / 3"));
    driver.waitUntil([&] { return driver.find<BaseLevelOut>()->takesTouches(); });
    EXPECT_TRUE(driver.sees("레벨 1 완료!"));
    EXPECT_FALSE(game.isPlaying());
    EXPECT_TRUE(game.railroad().cars().empty());
}

TEST_F(RazavadaVudavTest, ATapOnASwitchUnderACarIsRefusedWithTheWrongSound) {
    player->startPlay();
    // Four columns past the start is the first switch, (5, 0) in the shipped plan.
    const Cell a = game.railroad().start() + Cell{4, 0};
    driver.waitUntil([&] { return game.railroad().tiles().at(a).train.has_value(); }, 10s);
    driver.sounds();
    driver.tap(game.spotOf(a));
    EXPECT_THAT(driver.sounds(), testing::Contains("space_beep_3"));
    // The refused tap leaves the switch turning, as it was at the start.
    EXPECT_TRUE(game.railroad().tiles().at(a).turning);
    driver.waitUntil([&] { return !game.railroad().tiles().at(a).train.has_value(); }, 3s);
    // The car itself takes a touch until it has driven clear of the spot.
    driver.wait(1s);
    driver.tap(game.spotOf(a));
    EXPECT_THAT(driver.sounds(), testing::Contains("waterdrip"));
    EXPECT_FALSE(game.railroad().tiles().at(a).turning);
}

// Cars leave and move by the same clock: the second leaves when the first has driven five seconds' worth of
// frames, however the frames come.
TEST_F(RazavadaVudavTest, CarsLeaveAtTheLevelsIntervalOnTheClockThatMovesThem) {
    player->startPlay();
    ASSERT_EQ(game.railroad().cars().size(), 1);
    driver.waitUntil([&] { return game.railroad().cars().size() == 2; }, 6s);
    // Counts only columns, which holds while the cars keep to the row of the start. The first
    // switch, where they may leave it, is four columns on.
    const auto framesDriven = [&](const Car& car) {
        return (car.cell.col - game.railroad().start().col) * game.playground().maxCount() + car.counter;
    };
    const auto& cars = game.railroad().cars();
    // The difference cancels the frames that both cars have driven since the second one left, so
    // it does not matter when the wait above notices it: 5 * 30 = 150 frames remain.
    EXPECT_EQ(framesDriven(cars[0]) - framesDriven(cars[1]), 5 * 30);
}

TEST_F(RazavadaVudavTest, ThePlayEndsAfterThirtySixCarsWithoutATap) {
    int arrivals = 0;
    Scope counting;
    // Listens before play starts so that no arrival is missed. Wrong cars count too, even when the
    // score is already zero.
    counting.listen(game, UPDATE_SCORE, [&] { ++arrivals; });
    player->startPlay();
    for (int level = 1; level <= 3; ++level) {
        driver.waitUntil([&] { return activity.state() != State::gamePlay; }, 200s);
        // Any state but the level-out means that the play is over, as after the third level.
        if (activity.state() != State::levelOut) break;
        driver.waitUntil([&] { return driver.find<BaseLevelOut>()->takesTouches(); });
        driver.tap("시작");
        // Without this wait the next round could still find the old level-out state and take it
        // for the end of the new level.
        driver.waitUntil([&] { return game.isPlaying(); });
    }
    EXPECT_EQ(arrivals, 6 + 12 + 18);
    player->playToTheEnd();
    EXPECT_EQ(recordedScores().size(), 1);
}

// The title's school stands at the left edge with its bottom on the quarter line, and its six cars to its
// right, centred 128 apart from one and a half school widths, their bottoms on the same line.
TEST(RazavadaVudavTitle, TheSchoolAndItsSixCarsStandOnTheQuarterLine) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "RazavadaVudav", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<const StationView*> schools;
        for (const StationView* school : driver.findAll<StationView>()) {
            // Keeps only what belongs to the title's picture, leaving out stations elsewhere in
            // the scene.
            if (picture.contains(*school)) schools.push_back(school);
        }
        std::vector<const Train*> cars;
        for (const Train* car : driver.findAll<Train>()) {
            if (picture.contains(*car)) cars.push_back(car);
        }
        ASSERT_EQ(schools.size(), 1U) << height;
        const Rect school = schools.front()->stageBounds();
        const double line = std::floor(height / 4);
        EXPECT_NEAR(school.x, 0, 1e-6) << height;
        EXPECT_NEAR(school.bottom(), line, 1e-6) << height;
        ASSERT_EQ(cars.size(), 6U) << height;
        // Sorted from left to right, so that the index i is the car's place in the row.
        std::ranges::sort(cars, {}, [](const Train* car) { return car->stageBounds().x; });
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const Rect drawn = cars[i]->stageBounds();
            // The first centre is at 1.5 school widths and the sixth 5 * 128 = 640 further right.
            EXPECT_NEAR(drawn.center().x, 1.5 * school.width + 128 * static_cast<double>(i), 1e-6)
                << height << ": car " << i;
            EXPECT_NEAR(drawn.bottom(), line, 1e-6) << height << ": car " << i;
        }
    }
}

}  // namespace
}  // namespace velko::razavadavudav
