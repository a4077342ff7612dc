/*
 * Tests the fish race at three depths. The rules run on a bare Race, stepped by hand or set up at
 * chosen distances, with no stage. The play tests drive the whole game through taps, on-screen
 * texts and the recorded score, from a play the fixture has already started. The last test looks
 * at the tutorial's demo before its race begins.
 */
#include "activity/attention/fishrace/Game.h"

#include <algorithm>

#include "activity/GameFixture.h"
#include "activity/attention/fishrace/Player.h"
#include "engine/assets/AssetManager.h"
#include "engine/ui/Button.h"

namespace velko::fishrace {
namespace {

using testing::ElementsAre;

constexpr int LENGTH = 100;
/// The last distance at which a fish has not finished.
constexpr int LINE = TRACK_DISTANCE + LENGTH;

// Places the three fish by distance alone, equal in length and speed, so that outcome() can be
// asked without a single update.
Race raceAt(int upper, int hero, int lower) {
    return Race({{{LENGTH, MIN_SPEED, upper}, {LENGTH, MIN_SPEED, hero}, {LENGTH, MIN_SPEED, lower}}});
}

TEST(FishRaceRules, TapsSetTheNextSecondsSpeedAndChasersNeverSlowDown) {
    Race race({Swimmer{.speed = 13}, Swimmer{}, Swimmer{.speed = 19}});
    // The calls share one race, so their order matters: each window starts at the speed the last
    // one set.
    const auto speedsAfterWindow = [&](int taps) {
        const int before = race.swimmer(HERO).speed;
        for (int frame = 0; frame < 30; ++frame) {
            // Taps come in the window's first frames, yet the speed must hold until its 30th
            // update.
            EXPECT_EQ(race.swimmer(HERO).speed, before);
            if (frame < taps) race.tap();
            race.update();
        }
        return std::array{race.swimmer(UPPER).speed, race.swimmer(HERO).speed, race.swimmer(LOWER).speed};
    };
    EXPECT_THAT(speedsAfterWindow(1), ElementsAre(13, 11, 19));
    // The hero's 22 outruns the upper fish, which rises from 13 to 17; the lower keeps its 19.
    // Neither drops when the hero falls to 8.
    EXPECT_THAT(speedsAfterWindow(4), ElementsAre(17, 22, 19));
    EXPECT_THAT(speedsAfterWindow(0), ElementsAre(17, 8, 19));
    // A frame covers the speed less 8: nothing in the first window, 11 - 8 = 3 in the second, 22 -
    // 8 = 14 in the third, 510 in all.
    EXPECT_EQ(race.swimmer(HERO).distance, 30 * 3 + 30 * 14);
}

TEST(FishRaceRules, TheFurthestFinisherWins) {
    struct Case {
        const char* what;
        Race race;
        Outcome expected;
    };
    // The hero's lead sets the bonus: 59 pays 5 and 10 pays 1. A fish twice as long needs LENGTH
    // more to finish, so at LINE + 50 it is still 50 short and the hero wins, though behind it.
    const Case cases[]{
        {"a clear win", raceAt(LINE - 58, LINE + 1, 0), {{HERO, UPPER, LOWER}, 5}},
        {"tied opponents", raceAt(LINE - 9, LINE + 1, LINE - 9), {{HERO, LOWER, UPPER}, 1}},
        {"the lower one is ahead", raceAt(0, LINE + 1, LINE + 2), {{LOWER, HERO, UPPER}}},
        {"all finish at once", raceAt(LINE + 2, LINE + 1, LINE + 3), {{LOWER, UPPER, HERO}}},
        {"a tie for silver", raceAt(LINE + 1, 40, 40), {{UPPER, HERO, LOWER}}},
        {"a longer fish leads but is not through",
         Race({{{}, {LENGTH, MIN_SPEED, LINE + 1}, {2 * LENGTH, MIN_SPEED, LINE + 50}}}),
         {{HERO, LOWER, UPPER}, 0}},
    };
    for (const auto& [what, race, expected] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(race.outcome());
        EXPECT_EQ(race.outcome()->podium, expected.podium);
        EXPECT_EQ(race.outcome()->bonus, expected.bonus);
    }
    EXPECT_FALSE(raceAt(0, LINE, 0).outcome());
    // A dead heat of all three for first place leaves the race undecided.
    EXPECT_FALSE(raceAt(LINE + 1, LINE + 1, LINE + 1).outcome());
}

class FishRaceTest : public GameFixture<Game> {
protected:
    FishRaceTest() : GameFixture({.game = "FishRace"}) { player->startPlay(); }
};

// A longer fish has further to go before it finishes, so unequal pictures would make the race
// unfair.
TEST_F(FishRaceTest, AllSwimmersAreEquallyLong) {
    for (int kind = 1; kind <= Fish::OPPONENT_KINDS; ++kind) {
        EXPECT_EQ(textures(Fish::opponentFrames(kind)).at(0).width(), game.race().swimmer(HERO).length);
    }
}

// The hero never moves, so every race is lost. The score stays at 0 under each -25, and the
// patience score is what gets recorded. No level-out is awaited after the third loss.
TEST_F(FishRaceTest, EarlyTapsDoNotCountAndThreeLostRacesEndThePlay) {
    for (int level = 1; level <= 3; ++level) {
        driver.waitUntil([this] { return game.takesTouches(); });
        for (int tap = 0; tap < 25; ++tap) driver.tap(stageCenter());
        EXPECT_TRUE(driver.sees("LEVEL  " + std::to_string(level) + " / 3"));
        driver.waitForText("-25", 60s);
        EXPECT_EQ(game.race().swimmer(HERO).distance, 0);
        EXPECT_EQ(activity.score(), 0);
        if (level == 3) break;
        driver.wait(2.1s);
        EXPECT_TRUE(driver.sees("레벨 " + std::to_string(level) + " 완료!"));
        driver.tap("시작");
    }
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(BaseActivity::PATIENCE_SCORE));
}

TEST_F(FishRaceTest, AWinPaysItsLeadAndTheLevelOutButtonWorksOnce) {
    player->playUntil([this] { return activity.state() == BaseActivity::State::levelOut; });
    EXPECT_GT(game.race().outcome()->bonus, 0);
    EXPECT_EQ(activity.score(), 100 + game.race().outcome()->bonus);
    driver.wait(2.1s);
    driver.tap("시작");
    // The level-out is still there after the tap, but its button must refuse a second one.
    EXPECT_FALSE(driver.findIn<Button>(*driver.find<BaseLevelOut>())->takesTouches());
}

// The tutorial opens on the racers of the first race, still, each whole in its own lane and the hero in the
// middle one, and the race starts only when the next scene lets the player tap.
TEST(FishRaceTutorial, OpensOnTheFirstRacesFishWaitingInTheirLanes) {
    inTutorialAtEachHeight("FishRace", 1, [&](Driver& driver, const BaseInstruction& tutorial, double) {
        driver.waitUntil([&tutorial] { return tutorial.nextArrow().visible(); });
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        std::vector<Rect> fishes;
        for (const Fish* fish : driver.findAll<Fish>()) {
            if (tutorial.contains(*fish)) fishes.push_back(fish->boundsIn(engine().stage()));
        }
        ASSERT_EQ(fishes.size(), NUM_LANES);
        // Lanes are told by height, as the search promises no order.
        std::ranges::sort(fishes, {}, &Rect::y);
        for (const Rect& fish : fishes) EXPECT_TRUE(stageRect().contains(fish));
        for (int lane = 1; lane < NUM_LANES; ++lane) {
            // Neighbouring boxes may overlap, but by no more than half the upper fish's height.
            EXPECT_GE(fishes[lane].y, fishes[lane - 1].y + fishes[lane - 1].height / 2) << "lane " << lane;
        }
        driver.wait(3s);
        EXPECT_FALSE(demo.isPlaying());
        EXPECT_EQ(demo.race().swimmer(HERO).distance, 0);
    });
}

}  // namespace
}  // namespace velko::fishrace
