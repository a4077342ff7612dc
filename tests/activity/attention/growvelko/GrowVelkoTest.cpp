/*
 * Checks the GrowVelko course as bare numbers and the saucer's flight in the running game. A held
 * touch makes the saucer rise and letting go sends it off, so the helpers set the hull's position
 * against the openings that Course deals. The scripted player makes the passes and a plain tap
 * makes a crash; score, trial and level are then read from the activity.
 */
#include "activity/attention/growvelko/Game.h"

#include "activity/GameFixture.h"

namespace velko::growvelko {
namespace {

using testing::ElementsAre;

TEST(GrowVelkoCourse, OpeningsNarrowInACycleOfFiveLevels) {
    Random random(1);
    std::vector<int> widths;
    for (int level = 1; level <= 6; ++level) {
        const Opening opening = Course(level, 720, random).nextOpening();
        widths.push_back(opening.bottom - opening.top);
    }
    // Level 6 must be back at the 248 of level 1, which shows the cycle starting over.
    EXPECT_THAT(widths, ElementsAre(248, 212, 176, 152, 128, 248));
}

/// For each opening of each level, from the highest down: in how many frames of the saucer's rise a release
/// would carry it through, as the game flies it on a screen of that height.
std::vector<std::vector<int>> releaseWindows(int height) {
    Driver driver({.game = "GrowVelko", .size = {1280, height}});
    ScriptedPlayer::forRunningGame(driver)->startPlay();
    Game& game = dynamic_cast<Game&>(runningActivity().game());
    std::vector<std::vector<int>> windows;
    for (int level = 1; level <= LEVELS_DIFFICULTY; ++level) {
        game.prepare(level);
        game.start(level);
        driver.waitUntil([&] { return game.isReady(); });

        // Begins with the hull at rest and gains one entry a frame while the touch is held. Two
        // equal heights in a row end the loop, so the very first step must already move the
        // saucer.
        std::vector<Rect> rise{game.spaceship().hull()};
        driver.down(stageCenter());
        do {
            driver.step();
            rise.push_back(game.spaceship().hull());
        } while (rise.back().y != rise.end()[-2].y);
        // Stopping comes before the touch is lifted, so that the release meets a game already
        // stopped.
        game.stop();
        driver.up();

        // A copy, so that drawing nine openings from it does not advance the game's own course.
        Course course = game.course();
        std::vector<Opening> openings;
        for (int pair = 0; pair < 9; ++pair) openings.push_back(course.nextOpening());
        // Sorted so that one index means the same rank at each height of screen, which the
        // comparison between heights relies on.
        std::ranges::sort(openings, {}, &Opening::top);
        std::vector<int>& frames = windows.emplace_back();
        for (const Opening& opening : openings) {
            // Counts the frames in which the whole hull lies within the opening, touching edges
            // included.
            frames.push_back(int(std::ranges::count_if(rise, [&](const Rect& hull) {
                return hull.y >= opening.top && hull.bottom() <= opening.bottom;
            })));
        }
    }
    return windows;
}

TEST(GrowVelkoCourse, EveryHeightOfScreenLeavesAsLongToLetGoAsTheDesignHeight) {
    const auto design = releaseWindows(720);
    for (const auto& level : design) {
        for (const int frames : level) EXPECT_GE(frames, 2);
    }
    for (const int height : {840, 960}) {
        const auto windows = releaseWindows(height);
        for (std::size_t level = 0; level < design.size(); ++level) {
            for (std::size_t pair = 0; pair < design[level].size(); ++pair) {
                EXPECT_NEAR(windows[level][pair], design[level][pair], 1)
                    << "height " << height << ", level " << level + 1 << ", opening " << pair;
            }
        }
    }
}

class GrowVelkoTest : public GameFixture<Game> {
protected:
    GrowVelkoTest() : GameFixture({.game = "GrowVelko"}) {}

    void pass(int times) {
        // Counted from the score so far at 10 a pass: from 88, ten passes aim at 188.
        const int goal = activity.score() + 10 * times;
        player->playUntil([&] { return activity.score() >= goal; });
    }
    /// Flies off without rising.
    void crash() {
        // Read before the tap, because the crash is recognised by the trial number going up.
        const int trial = activity.trial();
        driver.waitUntil([this] { return game.isReady(); });
        driver.tap(stageCenter());
        driver.waitUntil([&] { return activity.trial() > trial; }, 1s);
    }
};

TEST_F(GrowVelkoTest, TheSaucerCanStopInEveryOpeningAtEveryHeightOfScreen) {
    player->startPlay();
    const double hull = game.spaceship().hull().height;
    const double ceiling = game.spaceship().height();
    for (int height = 720; height <= 960; ++height) {
        for (int level = 1; level <= LEVELS_DIFFICULTY; ++level) {
            Course course(level, height, rng());
            // A level's first pillars were placed by the level before, and are met at the new speed.
            for (const int velocity : {course.velocity(), Course(level + 1, height, rng()).velocity()}) {
                // The second speed carries on along the same course, so it meets nine further
                // openings.
                for (int pair = 0; pair < 9; ++pair) {
                    const Opening opening = course.nextOpening();
                    // Follows the rise in whole steps from 40 above the screen's foot. At height
                    // 720 and a velocity of 10, an opening with its bottom at 433 ends the loop at
                    // 430; the hull's top must then fit as well.
                    int bottom = height - 40;
                    while (bottom > opening.bottom && bottom > ceiling) bottom -= velocity;
                    ASSERT_TRUE(bottom <= opening.bottom && bottom - hull >= opening.top)
                        << "height " << height << ", level " << level;
                }
            }
        }
    }
}

TEST_F(GrowVelkoTest, ALevelTakesTenPassesInARow) {
    pass(9);
    crash();
    // Nine passes less 2 for the crash make 88; ten more and the bonus of 50 make 238. The level
    // is still 1 after the tenth pass, so the nine before the crash did not count towards it.
    EXPECT_EQ(activity.score(), 88);
    pass(10);
    EXPECT_EQ(activity.level(), 1);
    driver.waitForText("+50", 0.6s);
    EXPECT_EQ(activity.score(), 238);
    EXPECT_EQ(game.course().velocity(), 10);
}

TEST_F(GrowVelkoTest, TheThirdCrashEndsThePlayAndCostsNothing) {
    pass(1);
    for (int trial = 1; trial <= 3; ++trial) crash();
    player->playToTheEnd();
    // One pass earns 10 and the first two crashes take 2 each; a charge for the third would leave
    // 4.
    EXPECT_THAT(recordedScores(), ElementsAre(6));
}

TEST_F(GrowVelkoTest, TheSaucerWaitsUnderTheTopEdgeAndATimeOutStopsItsFlight) {
    player->startPlay();
    driver.wait(1s);
    driver.down(stageCenter());
    // Holds the saucer up until 179.8 seconds have gone by. Play must end in the 1.5 seconds after
    // the release, and a trial still at 1 shows that no crash was counted.
    driver.wait(178.8s);
    EXPECT_GT(game.spaceship().hull().y, 0);
    EXPECT_LT(game.spaceship().hull().y, 64);
    driver.up();
    driver.wait(1.5s);
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
    EXPECT_EQ(activity.trial(), 1);
}

TEST_F(GrowVelkoTest, ACrashInTheTutorialStartsItsCountOver) {
    player->takeTutorial(2);
    const Tutorial<Game>& tutorial = *driver.find<Tutorial<Game>>();
    Game& demo = tutorial.demo();
    const auto passTwice = [&] {
        // Reports the passes straight to the demo without flying them. Two before the crash and
        // two after must leave the scene at 2.
        for (int pass = 0; pass < 2; ++pass) demo.emit(UPDATE_SCORE, {SUCCESS});
    };
    passTwice();
    driver.tap(stageCenter());
    driver.wait(2.5s);
    EXPECT_TRUE(demo.isReady());
    passTwice();
    driver.wait(1s);
    EXPECT_EQ(tutorial.scene(), 2);
}

}  // namespace
}  // namespace velko::growvelko
