/*
 * Checks the dealt sums by themselves and then the running game, which the driver taps and moves
 * on in time. The fixture starts play in its constructor, so its tests begin with the first level
 * running. They shoot through fire() or let the scripted player clear ships, then read score,
 * level, state and ships, and each result depends on the waits before it.
 */
#include "activity/attention/galaxypals/Game.h"

#include <set>

#include "Player.h"
#include "activity/DashboardBoxes.h"
#include "activity/GameFixture.h"
#include "activity/attention/galaxypals/Sums.h"
#include "activity/common/Areas.h"
#include "engine/display/Text.h"

namespace velko::galaxypals {
namespace {

using testing::ElementsAre;

TEST(GalaxyPalsSums, EachOfTheCannonsNumbersHasExactlyOneShip) {
    Random random(1);
    for (int level = 1; level <= 5; ++level) {
        std::set<int> targets;
        for (int deal = 0; deal < 50; ++deal) {
            const Sums sums = Sums::deal(level, random);
            // Taking off the level's share makes one range fit them all: 10 to 14 at level 1 and
            // 30 to 34 at level 5 both become 5 to 9.
            targets.insert(sums.target - 5 * level);
            const std::set shown(sums.cannon.begin(), sums.cannon.begin() + NO_SHIPS);
            EXPECT_EQ(shown.size(), NO_SHIPS);
            for (const int number : shown) {
                EXPECT_GE(number, 0);
                EXPECT_EQ(std::ranges::count(sums.ships, sums.target - number), 1);
            }
        }
        // The set is sorted, so these five must all turn up within 50 deals and nothing else may.
        EXPECT_THAT(targets, ElementsAre(5, 6, 7, 8, 9));
    }
}

class GalaxyPalsTest : public GameFixture<Game> {
protected:
    GalaxyPalsTest() : GameFixture({.game = "GalaxyPals"}) { player->startPlay(); }

    void fire(Point at) {
        driver.tap(at);
        // canFire() is false while a rod flies, so this returns when the shot is over and the next
        // tap counts.
        driver.waitUntil([this] { return game.canFire(); });
    }

    void refuelUntil(std::size_t shipsLeft) {
        player->playUntil([&] { return game.ships().size() == shipsLeft; });
    }
};

TEST_F(GalaxyPalsTest, AWrongShipAndAMissCostAPointAndOneRodFliesAtATime) {
    fire(aimAt(game));
    driver.wait(1.1s);
    // Drops the sounds of the first hit, so that the list below starts with the wrong ship.
    driver.sounds();
    fire(aimAt(game, false));
    // A bare tap, unlike fire(), does not wait for its rod to finish; the next tap comes too early
    // and launches nothing, hence only two zaps.
    driver.tap(Point{0, 630});
    fire(aimAt(game));
    EXPECT_THAT(driver.sounds(), ElementsAre("laser_zap", "space_beep_3", "laser_zap"));
    // One hit earns 10, and the wrong ship and the miss take 1 each: 10 - 1 - 1 = 8.
    EXPECT_EQ(activity.score(), 8);
    EXPECT_EQ(game.ships().size(), 9);
}

TEST_F(GalaxyPalsTest, ShipsThatReachTheLineEndThePlay) {
    // With no shot fired, the ships must reach the line between 53 and 53.5 seconds.
    driver.wait(53s);
    EXPECT_EQ(activity.state(), BaseActivity::State::gamePlay);
    driver.wait(0.5s);
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
}

TEST_F(GalaxyPalsTest, TheLastTwoShipsLeavingTogetherWinOneLevel) {
    refuelUntil(2);
    driver.waitUntil([this] { return game.ships().front()->y() > 480; }, 60s);
    fire(aimAt(game));
    driver.wait(0.2s);
    fire(aimAt(game));
    // A hit ship leaves ships() while it is still on display, so the two counts together prove
    // that the departures overlap. Winning the level twice would give level 3 below.
    ASSERT_EQ(driver.findAll<SpaceShip>().size(), 2);
    ASSERT_TRUE(game.ships().empty());
    driver.wait(3s);
    EXPECT_EQ(activity.level(), 2);
}

TEST_F(GalaxyPalsTest, ARodInFlightEndsWithItsLevel) {
    refuelUntil(0);
    // No ship is left to hit. Ten hits made 100, so a miss that counted would leave 99.
    driver.tap(Point{640, 100});
    ASSERT_FALSE(game.canFire());
    driver.wait(4s);
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(activity.score(), 100);
}

// The row comes to rest with the ships' bottoms 65 units and half a ship down and sinks from its first frame
// of play, a quarter of a unit a frame, on every level.
TEST_F(GalaxyPalsTest, EveryLevelsShipsSinkFromTheirArrival) {
    constexpr int FRAMES = 15;
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        player->playUntil([&] { return activity.level() == level; });
        driver.waitUntil([&] { return game.isPlaying(); });
        ASSERT_EQ(game.ships().size(), NO_SHIPS);
        std::vector<double> heights;
        for (const auto& ship : game.ships()) {
            // The 0.25 allows for one frame of sinking already done, the 1e-9 for rounding.
            EXPECT_NEAR(ship->y(), DASHBOARD_BAND + ship->height() / 2, 0.25 + 1e-9);
            heights.push_back(ship->y());
        }
        for (int frame = 1; frame <= FRAMES; ++frame) {
            driver.step();
            for (std::size_t i = 0; i < NO_SHIPS; ++i) {
                // Measured from the recorded height, not from the frame before: at frame 15 each
                // ship must be 3.75 units lower.
                ASSERT_DOUBLE_EQ(game.ships()[i]->y(), heights[i] + 0.25 * frame) << "ship " << i;
            }
        }
    }
}

// The ships' tops come in from behind the dashboard, but their numbers never lie under it.
TEST(GalaxyPalsRow, TheShipsNumbersStayClearOfTheDashboard) {
    inPlayAtEachHeight<Game>("GalaxyPals", [](Driver& driver, Game& game, double /*height*/) {
        driver.waitUntil([&] { return game.isPlaying(); });
        for (int frame = 0; frame < 300; ++frame) {
            for (const auto& ship : game.ships()) {
                for (const auto& child : ship->children()) {
                    const auto* number = dynamic_cast<const Text*>(child.get());
                    if (!number) continue;
                    const Rect box = number->transformTo(engine().stage()).map(number->textBounds());
                    ASSERT_TRUE(clearOfTheDashboard(driver, box))
                        << number->text() << " at (" << box.x << ", " << box.y << ") " << box.width << "x"
                        << box.height << ", frame " << frame;
                }
            }
            driver.step();
        }
    });
}

}  // namespace
}  // namespace velko::galaxypals
