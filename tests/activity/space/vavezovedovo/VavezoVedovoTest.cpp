/*
 * Checks the game in two ways: direct calls to the level reader, the island layout and the flight
 * step with fixed input, and whole plays driven by touches against a running game. In a driven
 * test the scripted Player waits until the cannon can be aimed, takes an aim from the field as it
 * stands and shoots. The results are then read back from the score, the sounds, the texts on
 * screen and the field's counters. The order matters: an aim belongs to one layout, so it is taken
 * after the wait and used before the field changes.
 */
#include <algorithm>
#include <array>

#include <pugixml.hpp>

#include "Player.h"
#include "TestSeed.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseGameOver.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/DataError.h"
#include "engine/ui/Button.h"

namespace velko::vavezovedovo {
namespace {

using testing::Contains;
using testing::Not;

// The clearing test at the end plays one past this number, level 9, to reach the replay of the
// last level.
constexpr int NO_LEVELS = 8;
/// Down, into the sea a short way off.
constexpr int INTO_THE_SEA = 40;

// The text is wrapped in one root, so several levels, or none, still make a document. The document
// is static, so its nodes outlive the call, until the next call loads over them.
std::vector<Level> readLevels(const std::string& levels) {
    static pugi::xml_document document;
    document.load_string(("<data>" + levels + "</data>").c_str());
    return Level::readAll(document.child("data"));
}

TEST(VavezoVedovoLevels, BadLevelDataIsRefusedAtLoad) {
    // Each entry breaks one rule. Three targets at elevation 2 fail because the stretches would
    // run from 2 to 3, two heights for three islands; four targets at elevation 4 have heights
    // enough, so there the count itself is refused. The last entry lacks its elevation.
    for (const char* level :
         {R"({"targets": 0, "elevation": 0, "fishes": 0})", R"({"targets": 4, "elevation": 4, "fishes": 0})",
          R"({"targets": 3, "elevation": 2, "fishes": 0})", R"({"targets": 1, "elevation": -1, "fishes": 0})",
          R"({"targets": 1, "elevation": 0, "fishes": 3})", R"({"targets": 1, "fishes": 0})"}) {
        EXPECT_THROW(readLevels(std::string("<level>") + level + "</level>"), DataError) << level;
    }
    EXPECT_THROW(readLevels(""), DataError);
}

TEST(VavezoVedovoLevels, PastTheLastTheLastIsPlayedAgainAtItsOwnSpeed) {
    const auto levels = readLevels(R"(<level>{"targets": 1, "elevation": 0, "fishes": 0}</level>
                                      <level>{"targets": 2, "elevation": 3, "fishes": 1}</level>
                                      <level>{"targets": 3, "elevation": 4, "fishes": 2}</level>)");
    EXPECT_EQ(Level::numbered(levels, 2).targets, 2);
    // With three levels, numbers 4 and 12 fall back to the third, and the level keeps its own
    // number 3, so a speed taken from that number does not grow with the number asked for.
    for (const int number : {3, 4, 12}) {
        const Level level = Level::numbered(levels, number);
        EXPECT_EQ(level.targets, 3);
        EXPECT_EQ(level.level, 3);
    }
    // The speed grows by 2 a level from 12 and stops at 16: without the stop, level 8 would give
    // 12 + 7 * 2 = 26.
    EXPECT_EQ(launchSpeed(1), 12);
    EXPECT_EQ(launchSpeed(2), 14);
    EXPECT_EQ(launchSpeed(3), 16);
    EXPECT_EQ(launchSpeed(8), 16);
}

TEST(VavezoVedovoLevels, IslandsStandApartAtHeightsOfTheirOwn) {
    // A fixed seed gives the same layouts in each run, so a failure can be repeated.
    Random random(7);
    for (const Level level : {Level{.targets = 3, .elevation = 0}, Level{.targets = 3, .elevation = 3},
                              Level{.targets = 2, .elevation = 4}, Level{.targets = 1, .elevation = 1}}) {
        for (int layout = 0; layout < 200; ++layout) {
            const std::vector<Island> islands = layIslands(level, random);
            ASSERT_EQ(std::ssize(islands), level.targets);
            std::set<int> stretches;
            for (std::size_t i = 0; i < islands.size(); ++i) {
                EXPECT_GE(islands[i].x, 480);
                EXPECT_LE(islands[i].x, 1120);
                // Each island is compared with the earlier ones, which covers each pair once.
                for (std::size_t j = 0; j < i; ++j) EXPECT_GE(std::abs(islands[i].x - islands[j].x), 160);
                stretches.insert(islands[i].stretch);
                // At elevation 0 the one stretch allowed is 1. Otherwise 1 is left out: elevation
                // 3 allows 2, 3 and 4.
                const int lowest = level.elevation == 0 ? 1 : 2;
                EXPECT_TRUE(islands[i].stretch >= lowest && islands[i].stretch <= level.elevation + 1);
            }
            // The set drops duplicates, so its size equals the number of islands only if no two
            // share a height. At elevation 0 they all stand at stretch 1 and the set holds one.
            EXPECT_EQ(std::ssize(stretches), level.elevation == 0 ? 1 : level.targets);
        }
    }
}

TEST(VavezoVedovoFlight, AFishKnocksTheBallBackOnceInTenFrames) {
    const Size field{1280, 720};
    CannonBall ball{.at = {300, 400}, .next = {300, 400}, .speedX = 12, .speedY = 0};
    const std::vector<Point> fishes{{330, 400}};
    // The ball starts 30 short of the fish, near enough to be knocked back in this first step,
    // which also uses up one frame of the counter.
    stepBall(ball, 44, fishes, {}, field);
    EXPECT_EQ(ball.speedX, -12);
    EXPECT_EQ(ball.hitCounter, CannonBall::KNOCK_FRAMES - 1);
    for (int frame = 0; frame < CannonBall::KNOCK_FRAMES - 1; ++frame) {
        // The ball is put back on the fish before each step. Left to fly, it would move away, and
        // an unchanged speed would prove nothing about the counter.
        ball.next = {300, 400};
        stepBall(ball, 44, fishes, {}, field);
        EXPECT_EQ(ball.speedX, -12) << "frame " << frame;
    }
    ball.next = {300, 400};
    // The counter has run out by now, so the same contact counts again and turns -12 back to 12.
    stepBall(ball, 44, fishes, {}, field);
    EXPECT_EQ(ball.speedX, 12);
}

TEST(VavezoVedovoFlight, ABallIsLostInTheSeaOrBeyondASideButNotAboveTheTop) {
    const Size field{1280, 720};
    struct Case {
        Point at;
        Flight::Outcome outcome;
    };
    // The first two cases lie on either side of the sea's line on a field 720 high: 621 is lost,
    // 619 still flies. The side cases lie 70 beyond each edge, at -70 and at 1280 + 70.
    for (const auto& [at, outcome] :
         {Case{{600, 621}, Flight::Outcome::lost}, Case{{600, 619}, Flight::Outcome::flying},
          Case{{-70, 300}, Flight::Outcome::lost}, Case{{1350, 300}, Flight::Outcome::lost},
          Case{{600, -500}, Flight::Outcome::flying}, Case{{900, 300}, Flight::Outcome::rescue}}) {
        CannonBall ball{.at = at, .next = at};
        EXPECT_EQ(stepBall(ball, 44, {}, {{910, 330}}, field).outcome, outcome) << at.x << " " << at.y;
    }
}

class VavezoVedovoTest : public GameFixture<Game> {
protected:
    explicit VavezoVedovoTest(int height = 720)
        : GameFixture({.game = "VavezoVedovo", .size = {1280, height}}) {}

    void waitToAim() {
        driver.waitUntil([this] { return Player::canAim(game); });
    }
    // Waits before the shot but adds no wait for the landing, so a check on the outcome needs a
    // wait of its own.
    void shootAt(const Aim& aim) {
        waitToAim();
        Player(driver).shoot(aim);
    }
    void rescueOne() {
        waitToAim();
        const std::optional<Aim> aim = Player::aimFor(game);
        // A failed assertion leaves this helper, not the test that called it; the return here
        // keeps the empty aim from being read.
        ASSERT_TRUE(aim);
        shootAt(*aim);
    }
    const PlayGround& field() const { return game.playground(); }
};

TEST_F(VavezoVedovoTest, MissesCostTwoPointsWhenTheLevelIsWonAndTheScoreStaysAboveZero) {
    player->startPlay();
    shootAt({.steps = INTO_THE_SEA});
    waitToAim();
    EXPECT_THAT(driver.sounds(), Contains("sea_splash"));
    // Nineteen more shots with the default aim make 20 misses with the one above.
    for (int miss = 1; miss < 20; ++miss) shootAt({});
    EXPECT_EQ(field().totalLaunch(), 20);
    rescueOne();
    driver.waitForText("+5");
    driver.waitForText("-10");
    EXPECT_FALSE(driver.sees("+-10"));
    // The rescue gives 5 and the level 30 less 2 for each miss: 30 - 20 * 2 = -10. The sum of -5
    // is held at 0.
    EXPECT_EQ(activity.score(), 0);

    driver.waitUntil([this] { return activity.level() == 2 && Player::canAim(game); });
    for (int animal = 0; animal < game.params().targets; ++animal) rescueOne();
    driver.waitForText("30");
    EXPECT_FALSE(driver.sees("+30"));
    // Level 2 starts from 0 and is cleared without a miss: two animals at 5 each and the full 30.
    EXPECT_EQ(activity.score(), 40);
}

TEST_F(VavezoVedovoTest, TheBallReachesAsFarAsItIsWideWhileItSpins) {
    player->startPlay();
    shootAt({.steps = -30});
    for (int frame = 0; frame < 20 && field().ballInFlight(); ++frame) {
        const Node& ball = field().ballImage();
        // The copy takes over the rotation alone, so the reach compared comes from the turn and
        // the side, whatever the ball's place or speed.
        CannonBall turned;
        turned.rotation = ball.rotation();
        EXPECT_NEAR(turned.reach(field().ballSide()), ball.width(), 0.01);
        driver.step();
    }
}

TEST_F(VavezoVedovoTest, TheTimeRunningOutFreezesTheRescueAndAReplayStartsClear) {
    player->startPlay();
    waitToAim();
    const Aim aim = Player::aimFor(game).value();
    // The aim is drawn by hand, one unit a move, up for negative steps and down for positive ones.
    // The finger stays down, so the shot is held back until the last second.
    driver.down(AIMING_SPOT);
    for (int step = 1; step <= std::abs(aim.steps); ++step) {
        driver.move(AIMING_SPOT + Point{0, aim.steps > 0 ? 1.0 * step : -1.0 * step});
    }
    driver.waitUntil([this] { return activity.remainedTime() <= 1; }, 130s);
    driver.up();
    driver.waitUntil([this] { return activity.state() != BaseActivity::State::gamePlay; });
    // Either will do: the shot may still be on its way or may already have sent up the balloon
    // when the time ends.
    EXPECT_TRUE(field().ballInFlight() || field().balloonRising());
    const int score = activity.score();
    driver.wait(1.5s);
    EXPECT_EQ(activity.score(), score) << "a frozen ball rescues nobody";

    driver.waitUntil(
        [this] { return driver.find<BaseGameOver>() && driver.find<BaseGameOver>()->takesTouches(); });
    player->startPlay();
    EXPECT_FALSE(field().ballInFlight());
    EXPECT_FALSE(field().balloonRising());
    waitToAim();
    EXPECT_TRUE(field().cannon().isReady());
    EXPECT_EQ(field().animalsLeft(), 1);
    rescueOne();
    // A clean first level gives 5 + 30. A miss or a rescue left over from the frozen play would
    // change the sum.
    driver.waitForText("SCORE  35", 10s);
}

TEST_F(VavezoVedovoTest, TheTutorialLetsAMissSplashAndGoesOnAfterTheRescue) {
    player->takeTutorial(2);
    auto& instruction = *driver.find<BaseInstruction>();
    const auto& demo = dynamic_cast<const Game&>(instruction.demo());
    // The fixture's helpers look at the activity's own game, so the demo is waited for and aimed
    // at directly.
    driver.waitUntil([&] { return Player::canAim(demo); });
    Player(driver).shoot({.steps = INTO_THE_SEA});
    driver.waitUntil([&] { return Player::canAim(demo); });
    EXPECT_THAT(driver.sounds(), Contains("sea_splash"));
    EXPECT_FALSE(instruction.nextArrow().visible());
    EXPECT_EQ(demo.playground().animalsLeft(), 1);

    Player(driver).shoot(Player::aimFor(demo).value());
    driver.waitUntil([&] { return instruction.nextArrow().visible(); });
    EXPECT_FALSE(demo.takesTouches());
    driver.tap(instruction.nextArrow());
    driver.waitUntil([&] { return instruction.playButton().visible(); });
    EXPECT_EQ(demo.playground().animalsLeft(), 0);
    // The demo's rescue must not pay into the real score.
    EXPECT_EQ(activity.score(), 0);
}

/// Frames from the release of a shot that rescues the first level's animal to the end of that level.
int framesToTheFirstLevelsEnd() {
    Driver driver({.game = "VavezoVedovo"});
    ScriptedPlayer::forRunningGame(driver)->startPlay();
    const auto& game = dynamic_cast<const Game&>(runningActivity().game());
    driver.waitUntil([&] { return Player::canAim(game); });
    Player(driver).shoot(Player::aimFor(game).value());
    const Seconds released = engineTime();
    driver.waitUntil(
        [&] { return game.playground().animalsLeft() == 0 && !game.playground().balloonRising(); });
    // Rounding clears the small error of dividing times, and one frame is added as a margin: 90
    // frames measured give 91.
    return static_cast<int>(std::round((engineTime() - released) / FRAME_TIME)) + 1;
}

TEST(VavezoVedovoEnd, ALevelWonJustBeforeTheTimeRunsOutStartsNoOther) {
    // The measured flight fits the second play only while both plays get the same first layout and
    // aim.
    const int flight = framesToTheFirstLevelsEnd();
    Driver driver({.game = "VavezoVedovo"});
    ScriptedPlayer::forRunningGame(driver)->startPlay();
    const BaseActivity& activity = runningActivity();
    const auto& game = dynamic_cast<const Game&>(activity.game());
    driver.waitUntil([&] { return Player::canAim(game); });
    const Aim aim = Player::aimFor(game).value();
    // The shown time is in whole seconds. Catching the moment it leaves 120 fixes the time-out to
    // within a frame, 119 seconds on.
    driver.waitUntil([&] { return activity.remainedTime() < 120; });
    const Seconds timeOut = engineTime() + 119s;

    driver.down(AIMING_SPOT);
    for (int step = 1; step <= std::abs(aim.steps); ++step) {
        driver.move(AIMING_SPOT + Point{0, aim.steps > 0 ? 1.0 * step : -1.0 * step});
    }
    // Lets go so that the level ends about half a second before the time-out: a flight of 3
    // seconds is released 3.5 seconds before it.
    driver.waitUntil([&] { return engineTime() + flight * FRAME_TIME >= timeOut - 0.5s; }, 130s);
    driver.up();
    driver.waitUntil(
        [&] { return game.playground().animalsLeft() == 0 && !game.playground().balloonRising(); });
    ASSERT_EQ(activity.state(), BaseActivity::State::gamePlay) << "the level ended in time";
    driver.waitUntil([&] { return activity.state() != BaseActivity::State::gamePlay; });
    // Gives a next level time to appear, so that finding no animal afterwards means none was laid
    // out.
    driver.wait(1.5s);
    EXPECT_FALSE(game.isPlaying());
    EXPECT_EQ(game.playground().animalsLeft(), 0) << "no level is laid out after the end";
    driver.waitUntil([&] { return activity.state() == BaseActivity::State::gameOver; });
    driver.wait(5s);
    EXPECT_THAT(recordedScores(), testing::ElementsAre(35));
}

// The title stands the cannon at x 160 and the deer, the pig and the raccoon at half their size from x 560,
// 800 and 1040, all on the line a quarter of the way down, the animals idling.
TEST(VavezoVedovoTitle, TheCannonAndTheThreeAnimalsStandOnTheQuarterLine) {
    inTitleAtEachHeight("VavezoVedovo", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        const double foot = std::floor(height / 4);
        const Cannon* cannon = driver.findIn<Cannon>(picture);
        ASSERT_NE(cannon, nullptr);
        EXPECT_NEAR(cannon->toStage().x, 160, 0.01);
        EXPECT_NEAR(cannon->toStage().y, foot, 0.01);
        // The distance on stage between the local points 0 and 1 is the scale: 1 for the cannon,
        // 0.5 for the animals below.
        EXPECT_NEAR(cannon->toStage({1, 0}).x - cannon->toStage().x, 1, 1e-9);
        std::vector<const Armature*> animals;
        for (const Armature* animal : driver.findAll<Armature>()) {
            if (picture.contains(*animal)) animals.push_back(animal);
        }
        ASSERT_EQ(animals.size(), 3U);
        const std::array<std::string_view, 3> names{"deer", "pig", "raccoon"};
        for (std::size_t i = 0; i < animals.size(); ++i) {
            SCOPED_TRACE(names[i]);
            EXPECT_EQ(animals[i]->name(), names[i]);
            EXPECT_EQ(animals[i]->animation(), "idle");
            // As on an island in play, the figure's drawing has its left edge on the spot and its foot on
            // the line, wherever the rig has its origin.
            const auto figure = make<Armature>(std::string{names[i]});
            figure->setScale(0.5);
            figure->play("idle");
            const Rect drawn = figure->bounds();
            // A figure drawn from -20 across has its origin at 560 + 20 = 580. If it is drawn from
            // -100 down and is 110 high, a foot line at 180 puts the origin at 180 - 110 + 100 =
            // 170.
            EXPECT_NEAR(animals[i]->toStage().x, 560 + 240 * static_cast<double>(i) - drawn.x, 0.01);
            EXPECT_NEAR(animals[i]->toStage().y, foot - drawn.height - drawn.y, 0.01);
            EXPECT_NEAR(animals[i]->toStage({1, 0}).x - animals[i]->toStage().x, 0.5, 1e-9);
        }
    });
}

// Standing on the quarter line at half their size, the castaways show whole below the top of the screen at
// either height however they sway as they idle: the deer's antlers, and every ear, keep clear of the edge.
TEST(VavezoVedovoTitle, TheCastawaysStandWholeBelowTheTopOfTheScreen) {
    constexpr double CLEARANCE = 2;
    constexpr int LOOKS = 12;
    inTitleAtEachHeight("VavezoVedovo", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        for (int look = 0; look < LOOKS; ++look) {
            // The first look comes without a wait, so twelve looks span 3.3 seconds of idling.
            if (look > 0) driver.wait(0.3s);
            for (const Armature* animal : driver.findAll<Armature>()) {
                if (!picture.contains(*animal)) continue;
                double top = height;
                for (const Image* part : driver.findAll<Image>()) {
                    if (animal->contains(*part)) top = std::min(top, part->stageBounds().y);
                }
                EXPECT_GE(top, CLEARANCE) << animal->name() << " at " << height << ", look " << look + 1;
            }
        }
    });
}

/// Every level, and the last again, is cleared with one shot an animal by touches alone, on short and tall
/// screens and however its islands and fish fall.
class VavezoVedovoEveryLevel : public GameFixture<Game>, public testing::WithParamInterface<int> {
protected:
    VavezoVedovoEveryLevel()
        : GameFixture({.game = "VavezoVedovo", .seed = seed(), .size = {1280, GetParam()}}) {}
};

TEST_P(VavezoVedovoEveryLevel, IsClearedWithOneShotForEachAnimal) {
    // A field of its own over the title, which plays no part.
    const Ptr<Game> trial = make<Game>(BaseGame::Role::play);
    engine().stage().addChild(trial);
    int completed = 0;
    // Both listeners stop the event at the trial, so the activity above neither changes its level
    // nor counts the score.
    trial->listen(LEVEL_COMPLETE, [&completed] {
        ++completed;
        return Propagation::stop;
    });
    trial->listen(UPDATE_SCORE, [] { return Propagation::stop; });
    for (int level = 1; level <= NO_LEVELS + 1; ++level) {
        for (int layout = 0; layout < 3; ++layout) {
            trial->prepare(level);
            trial->start(level);
            trial->setTouchable(true);
            const int before = completed;
            while (completed == before) {
                // The wait also ends on completion, since a cleared field may offer nothing more
                // to aim at.
                driver.waitUntil([&] { return Player::canAim(*trial) || completed > before; });
                if (completed > before) break;
                const std::optional<Aim> aim = Player::aimFor(*trial);
                ASSERT_TRUE(aim) << "level " << level;
                Player(driver).shoot(*aim);
                // Without this wait the next aim could be taken while the last ball is still
                // flying.
                driver.waitUntil([&] { return !trial->playground().ballInFlight(); });
            }
            EXPECT_EQ(trial->playground().misses(), 0) << "level " << level;
        }
    }
    trial->dispose();
}

INSTANTIATE_TEST_SUITE_P(, VavezoVedovoEveryLevel, testing::Values(720, 960));

}  // namespace
}  // namespace velko::vavezovedovo
