/*
 * Plays the game through a driver and checks its scoring, misses, end of play, tutorial and level
 * reader. The fixture's kick waits until the ball can be kicked and then hands the drag to Player,
 * so a test has only to wait for the outcome. Recorded drags come from GOAL_KICKS, indexed by
 * level - 1 and then by beach; they fit a beach laid with prepareLayout, which counts levels from
 * 1 and beaches from 0. The last test needs no running game: it builds XML around JSON beaches and
 * gives it to readLevels.
 */
#include "activity/space/rizidizador/Game.h"

#include <pugixml.hpp>

#include "engine/ui/Button.h"

#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::rizidizador {
namespace {

using State = BaseActivity::State;
using testing::Contains;
using testing::Not;

// Seconds on the clock at the start of each level, indexed from 0.
constexpr std::array<int, NO_LEVELS> COUNTDOWNS{30, 40, 50, 60, 60};

class RizidIzadorTest : public GameFixture<Game> {
protected:
    explicit RizidIzadorTest(int height = 720)
        : GameFixture({.game = "RizidIzador", .size = {1280, height}}) {}

    // A drag made before all three hold could be lost, so kick comes through here first.
    void waitForKick() {
        driver.waitUntil([this] { return game.isPlaying() && game.ballReady() && game.takesTouches(); });
    }
    void kick(Point drag) {
        waitForKick();
        Player(driver).kick(game, drag);
    }
    /// Kicks the ball off the screen to the left.
    void miss() {
        // Read before the kick, as the wait compares against it. The fifth miss ends the play
        // instead of dealing another trial, so the wait also stops when the state changes.
        const int trial = activity.trial();
        kick({-300, -100});
        driver.waitUntil([&] { return activity.trial() > trial || activity.state() != State::gamePlay; });
    }
};

class RizidIzadorBeaches : public RizidIzadorTest, public testing::WithParamInterface<int> {
protected:
    // GetParam is static in GoogleTest, so it can give the height before the WithParamInterface
    // base is built.
    RizidIzadorBeaches() : RizidIzadorTest(GetParam()) {}
};

// Each play puts another beach of every level in place of the one dealt, and wins it with its recorded kick.
TEST_P(RizidIzadorBeaches, AreEachWonByTheirRecordedKickWithTheSecondsLeftAndStarfishAdded) {
    for (int play = 0; play < 3; ++play) {
        player->startPlay();
        for (int level = 1; level <= NO_LEVELS; ++level) {
            driver.waitUntil(
                [&] { return activity.level() == level && game.isPlaying() && game.ballReady(); });
            // Levels may have fewer than three beaches: with two, the plays use beaches 0, 1 and
            // 1.
            const int layout = std::min(play, game.layoutCount(level) - 1);
            game.prepareLayout(level, layout);
            // The crabs leap on their own time: each play kicks at another moment of it.
            driver.wait(play * 0.37s);
            const int score = activity.score();
            const int starfish = game.starfishLeft();
            kick(GOAL_KICKS.at(level - 1).at(layout));
            // A goal brings 100 and each starfish taken 10; the seconds left are paid within the
            // next 1.1 s. With one starfish and 20 s left, the score is up by 110 at first and by
            // 130 after the wait.
            driver.waitUntil([&] { return activity.score() >= score + 100; }, 10s);
            const int stars = starfish - game.starfishLeft();
            const int secondsLeft = activity.remainedTime();
            EXPECT_EQ(activity.score(), score + 100 + 10 * stars)
                << "level " << level << ", beach " << layout;
            driver.wait(1.1s);
            EXPECT_EQ(activity.score(), score + 100 + 10 * stars + secondsLeft);
            if (level < NO_LEVELS) {
                // The clock exceeds the old reading only once the next level has set it anew.
                driver.waitUntil(
                    [&] { return game.takesTouches() && activity.remainedTime() > secondsLeft; });
                // Levels count from 1 and the array from 0, so this is the next level's time:
                // after level 1, entry 1, which is 40.
                EXPECT_EQ(activity.remainedTime(), COUNTDOWNS.at(level));
            }
        }
        driver.waitUntil([this] { return activity.state() == State::gameOver; });
        // Still the first trial, since no kick of the play missed.
        EXPECT_EQ(activity.trial(), 1);
        EXPECT_EQ(recordedScores().size(), play + 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(, RizidIzadorBeaches, testing::Values(720, 960));

TEST_F(RizidIzadorTest, OnlyADragOfTenUnitsAcrossKicksAndABallAtRestIsKickedAgainAsleepOrNot) {
    player->startPlay();
    waitForKick();
    const Point start = game.ball().position();
    const Point ball = game.ball().stageBounds().center();
    driver.tap(ball);
    // Nine units across is one short of a kick, although the finger travels about 200: the
    // horizontal part decides.
    driver.drag(0.5s, {ball, ball + Point{9, -200}});
    driver.wait(1s);
    EXPECT_EQ(game.ball().position(), start);
    EXPECT_THAT(driver.sounds(), Not(Contains("ball_kick")));

    kick({100, -60});
    EXPECT_THAT(driver.sounds(), Contains("ball_kick"));
    EXPECT_FALSE(game.ballReady());
    driver.wait(4s);
    EXPECT_TRUE(game.ballReady()) << "the ball came to rest and went to sleep";
    const Point rest = game.ball().position();
    EXPECT_GT(rest.x, start.x + 20);
    kick({100, -60});
    // Long enough for the second kick to show, if the resting ball took it.
    driver.wait(0.2s);
    EXPECT_GT(distance(game.ball().position(), rest), 20);
    // Neither kick counted as a miss.
    EXPECT_EQ(activity.trial(), 1);
}

TEST_F(RizidIzadorTest, ABallOverTheTopIsAMissThoughItWouldComeDownInTheGoal) {
    player->startPlay();
    // Straight up and down, it would fall back where it lay; the goal's kick sent up four times as steeply.
    kick({GOAL_KICKS[0][0].x / 4, -game.ball().y()});
    driver.waitUntil([this] { return activity.trial() == 2; });
    EXPECT_EQ(activity.score(), 0);
    // The miss shows its penalty, yet a score of 0 does not go below 0.
    EXPECT_TRUE(driver.sees("-20"));
}

TEST_F(RizidIzadorTest, TheFifthMissEndsThePlayOnAnyLevelAndFourDoNot) {
    player->startPlay();
    for (int k = 0; k < 2; ++k) miss();
    kick(GOAL_KICKS[0][0]);
    // A full clock of 40 s shows that level 2 has begun, so the next misses fall on it.
    driver.waitUntil([this] { return activity.level() == 2 && activity.remainedTime() == 40; });
    for (int k = 0; k < 2; ++k) miss();
    EXPECT_EQ(activity.state(), State::gamePlay);
    // Trials start at 1 and rise with each miss, across levels: two misses, a goal and two more
    // misses give 5.
    EXPECT_EQ(activity.trial(), 5);
    miss();
    driver.waitUntil([this] { return activity.state() == State::gameOver; });
    EXPECT_EQ(recordedScores().size(), 1);
    EXPECT_EQ(activity.level(), 2);
}

// A goal scored just before the time runs out brings its points, but no time bonus and no next level.
TEST_F(RizidIzadorTest, AGoalThatArrivesAfterTheTimeOutCountsOnceAndStartsNothing) {
    player->startPlay();
    waitForKick();
    game.prepareLayout(1, 0);
    // Two seconds are enough to kick, but too few for the ball to reach the goal.
    driver.waitUntil([this] { return activity.remainedTime() == 2; });
    kick(GOAL_KICKS[0][0]);
    driver.waitUntil([this] { return activity.state() != State::gamePlay; });
    EXPECT_LT(activity.score(), 100) << "the goal is still on its way";
    // Drops the sounds heard so far, so that the check below concerns those after the time-out.
    driver.sounds();
    driver.waitUntil([this] { return activity.state() == State::gameOver; });
    // This beach has two starfish; 100 for the goal and 10 for each one taken, with nothing for
    // time.
    EXPECT_EQ(activity.score(), 100 + 10 * (2 - game.starfishLeft()));
    EXPECT_EQ(activity.level(), 1);
    EXPECT_THAT(driver.sounds(), Not(Contains("referee_whistle")));
    driver.wait(5s);
    // One entry equal to the final score: the late goal was counted before the score was recorded,
    // and the play was not recorded twice.
    EXPECT_EQ(recordedScores(), std::vector<int>{activity.score()});
}

TEST_F(RizidIzadorTest, TheTutorialDealsItsBeachAgainAfterAMissAndGoesOnOnlyAfterAGoal) {
    player->takeTutorial(2);
    auto& instruction = *driver.find<BaseInstruction>();
    // The tutorial runs a Game of its own, apart from the fixture's, so kick and miss cannot be
    // used here. The cast throws if the demo is of another type.
    Game& demo = dynamic_cast<Game&>(instruction.demo());
    driver.waitUntil([&] { return demo.ballReady() && demo.takesTouches(); });
    const Point ball = demo.ball().stageBounds().center();
    driver.drag(0.5s, {ball, ball + Point{-300, -100}});
    driver.wait(3s);
    EXPECT_EQ(instruction.scene(), 2);
    EXPECT_FALSE(instruction.nextArrow().showing());
    driver.waitUntil([&] { return demo.ballReady() && demo.takesTouches(); });
    // The ball lies where it did before, so the drag recorded for this beach still scores.
    EXPECT_LT(distance(demo.ball().stageBounds().center(), ball), 1);
    driver.drag(0.5s, {ball, ball + GOAL_KICKS[0][0]});
    driver.waitUntil([&] { return instruction.nextArrow().showing(); });
    // The demo's goal adds nothing to the activity's score.
    EXPECT_EQ(activity.score(), 0);
}

TEST(RizidIzadorLayouts, RefuseBeachesThatCouldNotBePlayed) {
    const std::string sand = "[[[0,0],[600,0],[600,200],[0,200]]]";
    // The defaults make a playable beach, so a bad case changes one part and the refusal can be
    // put down to that part.
    const auto beach = [](const std::string& ground, const std::string& ball = R"("ball": [200,-40])",
                          const std::string& goal = "goalpost", const std::string& more = "") {
        return R"({"ground": )" + ground +
               R"(, "sea": [0,60,1280,160], "tree": [100,0], "clouds": [[0,300,-300,1]], )" + ball +
               R"(, "goalpost": [")" + goal + R"(",400,-200], "starfishes": [[300,-150]])" + more + "}";
    };
    // Puts the same beach in every group, or an empty group if there is no text. The JSON holds no
    // < or &, so it can stand in the XML unescaped.
    const auto levelsOf = [](const std::string& layout, int groups = NO_LEVELS) {
        std::string xml = "<data>";
        for (int group = 0; group < groups; ++group)
            xml += layout.empty() ? "<levels/>" : "<levels><level>" + layout + "</level></levels>";
        return xml + "</data>";
    };
    const auto read = [](const std::string& xml) {
        pugi::xml_document document;
        document.load_string(xml.c_str());
        return readLevels(document.child("data"));
    };
    // Shows that the template itself is accepted, here with the optional crab; without this, the
    // refusals below would prove little.
    const Levels levels =
        read(levelsOf(beach(sand, R"("ball": [200,-40])", "goalpost2", R"(, "jumpcrab": [500,0,-100,0.5])")));
    EXPECT_EQ(levels.at(4).at(0).ball, Point(200, -40));
    EXPECT_FALSE(levels[0][0].opensLeft());
    EXPECT_EQ(levels[0][0].jumpcrab->top, -100);
    EXPECT_EQ(levels[0][0].groundExtent(), 200);

    // Names the fault beside its data, so that a failure tells which one was let through.
    const std::vector<std::pair<std::string, std::string>> bad{
        {"too few levels", levelsOf(beach(sand), NO_LEVELS - 1)},
        {"a level without beaches", levelsOf("")},
        {"dented sand", levelsOf(beach("[[[0,0],[600,0],[300,100],[600,200],[0,200]]]"))},
        {"sand below the line", levelsOf(beach("[[[0,10],[600,10],[600,200],[0,200]]]"))},
        {"a sliver of sand", levelsOf(beach("[[[0,0],[600,0]]]"))},
        {"no ball", levelsOf(beach(sand, R"("boll": [200,-40])"))},
        {"an unknown goal", levelsOf(beach(sand, R"("ball": [200,-40])", "netpost"))},
        {"a crab that never lands",
         levelsOf(beach(sand, R"("ball": [200,-40])", "goalpost", R"(, "jumpcrab": [500,0,-100,0])"))},
        {"broken text", levelsOf("{\"ground\": [")},
    };
    // Broken JSON too must come out as DataError, not as the parser's own exception.
    for (const auto& [fault, xml] : bad) EXPECT_THROW(read(xml), DataError) << fault;
}

}  // namespace
}  // namespace velko::rizidizador
