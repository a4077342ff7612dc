/*
 * Tests the title picture, the planets' comet layouts and the flight itself. The flight tests
 * share a fixture that starts the play and taps the launch point once a given condition holds.
 * That condition comes from the scripted player's forecast of the flight, so a landing or a
 * collision is brought about at will and not by a fixed wait. Each flight test then follows the
 * game's status, score and level as the view moves on or the trials run out.
 */
#include <map>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "app/view/base/BaseTitle.h"

namespace velko::spacetraveler {
namespace {

// However its rings have turned, the title's planet in rings stands clear of the ship that flies for it and
// of the planet and the station either side.
TEST(SpaceTravelerTitle, ThePlanetInRingsStandsClearOfTheShipThePlanetAndTheStation) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "SpaceTraveler", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        const Planet* target = driver.findIn<Planet>(picture);
        ASSERT_NE(target, nullptr) << height;
        std::map<std::string, Rect> others;
        for (const std::string name : {"title_home", "spaceship", "title_station"}) {
            if (const Image* image = pictureIn(driver, picture, name)) others[name] = image->stageBounds();
        }
        // A picture that is not found leaves no entry, so without this count the comparisons below
        // could pass with nothing to compare.
        ASSERT_EQ(others.size(), 3U) << height;
        for (int look = 0; look < 8; ++look) {
            driver.wait(0.5s);
            const Rect rings = target->stageBounds();
            for (const auto& [name, bounds] : others)
                EXPECT_FALSE(bounds.intersects(rings)) << name << " at " << height;
        }
    }
}

TEST(SpaceTravelerPlanet, EachLevelLaysOutItsPatternAndTurnsFasterEveryFifteenLevels) {
    struct Case {
        int level;
        int comets;
        double speed;
    };
    Driver driver({.game = "SpaceTraveler"});
    // Levels 15 and 16 stand either side of a step in speed: 0.02 holds through 15, 16 brings 0.03
    // and 31 brings 0.04. Levels 16 and 31 also have the 6 comets of level 1 again.
    for (const auto& [level, comets, speed] : std::vector<Case>{{1, 6, 0.02},
                                                                {2, 9, 0.02},
                                                                {5, 2, 0.02},
                                                                {9, 18, 0.02},
                                                                {10, 14, 0.02},
                                                                {12, 11, 0.02},
                                                                {15, 16, 0.02},
                                                                {16, 6, 0.03},
                                                                {31, 6, 0.04}}) {
        const auto planet = make<Planet>(level);
        planet->buildRings();
        EXPECT_EQ(std::ssize(planet->comets()), comets) << level;
        EXPECT_DOUBLE_EQ(revolutionSpeed(level), speed) << level;
        // Building again leaves only the new layout.
        planet->buildRings();
        EXPECT_EQ(std::ssize(planet->comets()), comets) << level;
    }
}

TEST(SpaceTravelerPlanet, AGroupIsThreeCometsFiveUnitsApartAndTheMiddleRingTurnsBack) {
    Driver driver({.game = "SpaceTraveler"});
    const auto planet = make<Planet>(8);
    planet->buildRings();
    const auto& comets = planet->comets();
    ASSERT_EQ(comets.size(), 12U);
    // Type 0 on the 128 ring: chord 41, so neighbours stand 41 apart.
    const Point a = comets[0]->position();
    const Point b = comets[1]->position();
    EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 41, 1e-9);
    // Positions are in the ring's own coordinates with its centre at the origin, so a comet's
    // distance from the origin is the radius of its ring.
    EXPECT_NEAR(std::hypot(b.x, b.y), 128, 1e-9);
    EXPECT_GT(planet->ringTurn(0), 0);
    EXPECT_LT(planet->ringTurn(1), 0);
    EXPECT_EQ(planet->ringTurn(2), 0);
}

class SpaceTravelerTest : public GameFixture<Game> {
protected:
    SpaceTravelerTest() : GameFixture({.game = "SpaceTraveler"}) { player->startPlay(); }

    // Waits for touches first, since a tap made while the view moves on does nothing. The
    // condition then gets up to 60 s, as the rings may have to turn for a while before it holds.
    void launchWhen(const std::function<bool()>& now) {
        driver.waitUntil([this] { return game.takesTouches(); });
        driver.waitUntil(now, 60s);
        driver.tap(game.toStage({Game::TARGET_X, scaledHeight() - 40.0}));
    }
    void launchClear() {
        // The forecast looks 2 frames ahead, the time a tap takes, so it judges the rings as they
        // will stand when the ship leaves.
        launchWhen([this] { return Player::flightIsClear(game, 2); });
    }
    void launchIntoAComet() {
        launchWhen([this] { return Player::flightHits(game, 2); });
    }
};

TEST_F(SpaceTravelerTest, AClearFlightLandsScoresAndMovesTheViewOnOnePlanet) {
    // With a height of 720 a quarter is 180: the ship starts at 180, lands at 360 and starts level
    // 2 at 540, with its target at 360 again.
    const double quarter = scaledHeight() / 4;
    EXPECT_EQ(game.spaceship().position(), (Point{Game::START_X, quarter}));
    EXPECT_TRUE(game.startPlanet().comets().empty());
    launchClear();
    driver.waitUntil([this] { return game.status() == Game::Status::stationary; });
    EXPECT_EQ(activity.score(), 10);
    EXPECT_NEAR(game.spaceship().x(), Game::TARGET_X, 1e-9);
    EXPECT_NEAR(game.spaceship().y(), 2 * quarter, 1e-9);
    // Taps do nothing while the view moves on.
    driver.tap(game.toStage({Game::TARGET_X, scaledHeight() - 40.0}));
    EXPECT_EQ(game.status(), Game::Status::stationary);
    driver.waitUntil([this] { return activity.level() == 2; });
    // After an odd level the ship comes down to the lower quarter, on the planet it reached.
    driver.waitUntil([this] { return game.takesTouches(); });
    EXPECT_NEAR(game.spaceship().x(), Game::START_X, 1e-9);
    EXPECT_NEAR(game.spaceship().y(), 3 * quarter, 1e-9);
    EXPECT_EQ(game.targetPlanet().position(), (Point{Game::TARGET_X, 2 * quarter}));
    EXPECT_EQ(game.targetPlanet().level(), 2);
    // The y axis runs down the screen, so a negative heading leads up from the lower quarter to
    // the planet at half height.
    EXPECT_LT(game.launchHeading(), 0);
}

TEST_F(SpaceTravelerTest, ACollisionBouncesTheShipAwayAndCostsATrialUntilTheThirdEndsThePlay) {
    // One landing first puts ten points on the score for the first collision to take away, and
    // brings the play to level 2.
    launchClear();
    driver.waitUntil([this] { return activity.level() == 2; });
    for (int trial = 1; trial <= 3; ++trial) {
        launchIntoAComet();
        driver.waitUntil([this] { return game.status() == Game::Status::breakaway; });
        EXPECT_LT(game.spaceship().scaleX(), 0);
        // One collision a flight: the ten points of the first planet go with the first.
        EXPECT_EQ(activity.score(), 0);
        driver.waitUntil([this] { return game.status() == Game::Status::stationary; });
        // The first two collisions put the ship back at the start of the same level; the third
        // leads to the game over below.
        if (trial < 3) {
            driver.waitUntil([this] { return game.takesTouches(); });
            EXPECT_NEAR(game.spaceship().x(), Game::START_X, 1e-9);
            EXPECT_EQ(game.spaceship().scaleX(), 1);
            EXPECT_EQ(activity.level(), 2);
        }
    }
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 10s);
    driver.wait(3s);
    // The recorded score is 5, although the play's own score stood at 0 after each collision.
    EXPECT_EQ(recordedScores(), std::vector<int>{5});
}

}  // namespace
}  // namespace velko::spacetraveler
