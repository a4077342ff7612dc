/*
 * Checks a bee's flight by itself, then the feeding, the clock, the trials and the scores in play,
 * and last the trees, the dashboard and the tutorial. A flower given to a hungry bee starts the
 * clock, and taps are lost until it has run; a second flower for the same bee costs 10 points and
 * a trial and brings a new meadow. The tests therefore wait for the clock before each feeding.
 * Bees move all the time, so their places are read just before they are used.
 */
#include <set>

#include "Player.h"
#include "activity/DashboardBoxes.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseDashBoard.h"

namespace velko::feedingbee {
namespace {

TEST(FeedingBeeFlight, EntersFromOutsideAndThenStaysInsideItsQuarters) {
    // However far a bee sways off its way, its centre keeps this far from the edges and the dashboard, which
    // leaves room for half of the bee.
    constexpr double BEE_ROOM = Flight::CLEARANCE - Flight::MIN_AMPLITUDE - Flight::AMPLITUDE_VARIANCE;
    for (const int height : {720, 960, 1000}) {
        // Seeding with the height gives each height its own flight, the same in every run.
        Random random(static_cast<std::uint64_t>(height));
        Flight flight(random, height);
        // The bee starts 100 above or below the screen, out of sight.
        EXPECT_TRUE(flight.start().y == -100 || flight.start().y == height + 100) << height;
        EXPECT_FALSE(flight.isTurning()) << "the first leg sets its heading at once";
        int turns = 0;
        int turnFrames = 0;
        for (int frame = 0; frame < 3000; ++frame) {
            const Point end = flight.end();
            EXPECT_GE(end.x, Flight::CLEARANCE);
            EXPECT_LT(end.x, 1040);
            EXPECT_GE(end.y, BaseDashBoard::BOARD_HEIGHT + Flight::CLEARANCE);
            EXPECT_LE(end.y, height - Flight::CLEARANCE);
            // The first leg comes in from outside, so the bounds hold only once the first turn has
            // begun.
            if (turns > 0) {
                const Point at = flight.pose().at;
                ASSERT_TRUE(at.x >= BEE_ROOM && at.x <= 1280 - BEE_ROOM &&
                            at.y >= BaseDashBoard::BOARD_HEIGHT + BEE_ROOM && at.y <= height - BEE_ROOM)
                    << "at (" << at.x << ", " << at.y << "), " << height << " high, frame " << frame;
            }
            // Kept from before the step, because the step may begin or end a turn.
            const bool wasTurning = flight.isTurning();
            const Point before = flight.pose().at;
            flight.step();
            if (wasTurning) {
                ++turnFrames;
                EXPECT_EQ(flight.pose().at, before) << "a bee does not move while it turns";
            }
            // Counts a turn once, at the step that begins it.
            if (!wasTurning && flight.isTurning()) ++turns;
        }
        EXPECT_GT(turns, 10);
        // Each turn takes ROTATION_STEP frames. The last one may be cut short when the frames run
        // out, so the total may fall short by up to one turn.
        EXPECT_NEAR(turnFrames, turns * Flight::ROTATION_STEP, Flight::ROTATION_STEP) << height;
    }
}

class FeedingBeeTest : public GameFixture<Game> {
protected:
    FeedingBeeTest() : GameFixture({.game = "FeedingBee"}) { player->startPlay(); }

    const Meadow& meadow() const { return game.meadow(); }
    // Waits until there is a bee that may be fed, which is not the case while the clock runs.
    void waitForClock() {
        driver.waitUntil([this] { return hungryBee(game) != nullptr; });
    }
    // Taps the place where the bee is now; a place read earlier would miss a bee that has flown
    // on.
    void feed(const Bee& bee) { driver.tap(bee.stageBounds().center()); }
    // Loses one trial by feeding the same bee twice. The first flower wins 10 points and the
    // second costs 10, so the score ends where it began, which the score tests count on.
    void failLevel() {
        waitForClock();
        const int level = activity.level();
        const int trial = activity.trial();
        feed(*hungryBee(game));
        // Both are needed: a hungry bee shows that the clock has run out, and the fed bee must be
        // there to be tapped.
        driver.waitUntil([this] { return hungryBee(game) && fedBee(game); });
        feed(*fedBee(game));
        EXPECT_EQ(activity.level(), level);
        EXPECT_EQ(activity.trial(), trial + 1);
    }
};

TEST_F(FeedingBeeTest, TheClockHoldsBackEveryFlowerForItsTenFramesAndATapMeanwhileIsLost) {
    waitForClock();
    const Clock& clock = meadow().clock();
    EXPECT_EQ(clock.goalCount(), 3);
    EXPECT_EQ(clock.hand().frameCount(), 10);
    const Bee& first = *hungryBee(game);
    feed(first);
    EXPECT_TRUE(first.isFeeded());
    // With three circles the rightmost has index 2, and it fills first.
    EXPECT_TRUE(clock.isFilled(2)) << "circles fill from the right";
    EXPECT_EQ(activity.score(), 10);

    // Lets the flower land, so that the clock alone holds back the taps below.
    driver.wait(0.6s);
    const Seconds started = engineTime();
    for (const auto& bee : meadow().bees()) {
        // Leaves out the bee already fed and those a tap would not reach, as their refusal would
        // say nothing about the clock.
        if (bee.get() == &first || !isReachable(meadow(), *bee)) continue;
        driver.down(bee->stageBounds().center());
        EXPECT_FALSE(bee->filter()) << "no glow while the clock runs";
        driver.up();
        EXPECT_FALSE(bee->isFeeded());
    }
    // Of the three bees only the first has its flower; none of the lost taps counted.
    EXPECT_EQ(meadow().noFoods(), 2);
    waitForClock();
    // The whole wait is 2 s from the feeding, of which 0.6 s had passed before the measure began,
    // so 1.4 s are left.
    EXPECT_NEAR((engineTime() - started).count(), 2 - 0.6, 0.15);
}

TEST_F(FeedingBeeTest, ATouchThatEndsAwayFromTheBeeStillFeedsItAndTheBeesWaitForTheFlower) {
    waitForClock();
    const Bee& bee = *hungryBee(game);
    driver.down(bee.stageBounds().center());
    EXPECT_TRUE(bee.filter());
    // Moves the finger far from the bee before it lifts; the touch belongs to the bee where it
    // began.
    driver.move({640, 10});
    driver.up();
    EXPECT_TRUE(bee.isFeeded());
    EXPECT_FALSE(bee.filter());
    ASSERT_TRUE(meadow().flower().visible());
    // The last bee stands for the others: still at 0.3 s, with the flower gone by 0.6 s, and
    // moving again at 0.7 s.
    const Point resting = meadow().bees().back()->position();
    driver.wait(0.3s);
    EXPECT_EQ(meadow().bees().back()->position(), resting);
    driver.wait(0.3s);
    EXPECT_FALSE(meadow().flower().visible());
    driver.wait(0.1s);
    EXPECT_NE(meadow().bees().back()->position(), resting);
}

TEST_F(FeedingBeeTest, ASecondFlowerLosesTheLevelWhichComesBackWithNewBeesAmongTheSameTrees) {
    waitForClock();
    feed(*hungryBee(game));
    waitForClock();
    // Kept only to compare with the new meadow's address, not to be read through later.
    const Meadow* failed = &meadow();
    // A copy, since the meadow that holds the tree is replaced.
    const Point tree = meadow().trees().front()->position();
    feed(*fedBee(game));
    EXPECT_EQ(activity.score(), 0) << "10 for the first flower, less 10 for the level";
    EXPECT_EQ(activity.trial(), 2);
    // Long enough for the new meadow to be there, but not yet for its bees; those come within the
    // next 0.6 s.
    driver.wait(2.5s);
    EXPECT_NE(&meadow(), failed);
    EXPECT_FALSE(meadow().isStarted()) << "the new bees come when the meadow is in place";
    driver.wait(0.6s);
    EXPECT_EQ(meadow().bees().size(), 3u);
    EXPECT_EQ(meadow().trees().front()->position(), tree);
    EXPECT_EQ(activity.level(), 1);
}

TEST_F(FeedingBeeTest, TheThirdFailureEndsThePlayAndStillCostsItsPoints) {
    failLevel();
    failLevel();
    waitForClock();
    // The two lost trials left the score at 0, so these two flowers make it 20 and the failure
    // takes it to 10.
    feed(*hungryBee(game));
    waitForClock();
    feed(*hungryBee(game));
    EXPECT_EQ(activity.score(), 20);
    driver.waitUntil([this] { return hungryBee(game) && fedBee(game); });
    feed(*fedBee(game));
    EXPECT_EQ(activity.score(), 10);
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
}

TEST_F(FeedingBeeTest, TheTenthLevelPaysFiftyForEachTrialLeft) {
    std::vector<int> expected;
    for (const int failures : {0, 1, 2}) {
        // The fixture has already started the first play.
        if (failures > 0) player->startPlay();
        for (int failure = 0; failure < failures; ++failure) failLevel();
        player->playToTheEnd();
        EXPECT_EQ(activity.level(), 10);
        // 75 first flowers and one more in each failed level, less 10 for each, and the bonus.
        expected.insert(expected.begin(), 750 + (2 - failures) * 50);
        EXPECT_EQ(recordedScores(), expected) << failures << " failed";
    }
}

TEST(FeedingBeeTrees, StandWhereTheDataPutsThemWithTheTallAreaCentredOnTheScreen) {
    // The data is laid out for a height of 960. At 720 it moves up by half the difference, (960 -
    // 720) / 2 = 120, so the first tree goes from y 330 to 210.
    for (const auto& [height, shift] : {std::pair{720, 120}, std::pair{960, 0}}) {
        Driver driver({.game = "FeedingBee", .size = {1280, height}});
        const auto& game = dynamic_cast<const Game&>(runningActivity().game());
        const auto& trees = game.meadow().trees();
        ASSERT_EQ(trees.size(), 5u);
        // Level 1 takes the second layout.
        EXPECT_EQ(trees[0]->position(), Point(420, 330 - shift)) << height;
        EXPECT_EQ(trees[4]->position(), Point(640, 520 - shift)) << height;
    }
}

// Describes a box in whole units with the engine's time, so that a failure tells when to look as
// well as where.
std::string placeOf(const Rect& box) {
    return "(" + std::to_string(std::lround(box.x)) + ", " + std::to_string(std::lround(box.y)) + ") " +
           std::to_string(std::lround(box.width)) + "x" + std::to_string(std::lround(box.height)) + " at " +
           std::to_string(engineTime().count()) + " s";
}

/// What of a piece shows on the stage, with what the clip rectangles above it cut off.
Rect shownPart(const Node& piece) {
    Rect shown = piece.stageBounds();
    // Starts at the parent and goes up to the root, so each ancestor that clips can cut the box
    // further.
    for (const Node* above = piece.parent(); above; above = above->parent()) {
        if (above->clipRect())
            shown = shown.intersection(above->transformTo(engine().stage()).map(*above->clipRect()));
    }
    return shown;
}

// Through a whole play at each height: a bee flying in from above comes out from under the hedge behind the
// dashboard, so that no bee ever shows under a box; and once a bee is in (it has made its first turn), it
// keeps the whole of itself on the screen below the hedge, swaying, turning or waiting for a flower to land.
TEST(FeedingBeeMeadow, NoBeeShowsUnderTheDashboardAndEveryBeeInStaysWhole) {
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = "FeedingBee", .size = {1280, height}});
        const auto player = ScriptedPlayer::forRunningGame(driver);
        BaseActivity& activity = runningActivity();
        // The bees that have made their first turn; only these must show whole.
        std::set<const Bee*> in;
        int looked = 0;
        int waiting = 0;
        std::set<std::string> under;
        std::set<std::string> cut;
        const Driver::Hooked hooked = driver.aroundEachFrame([&](const Action& logic) {
            // The frame's logic runs first, so that the bees are judged where this frame has put
            // them.
            logic();
            // The hook also runs during the tutorial, whose frames are passed over here.
            if (activity.state() != BaseActivity::State::gamePlay) return;
            const Meadow& meadow = dynamic_cast<const Game&>(activity.game()).meadow();
            // While the meadow slides, its bees are not yet in their place on the screen.
            if (meadow.y() != 0) return;
            const Rect open =
                Rect::between({0, meadow.hedge().stageBounds().bottom()}, stageRect().at(BOTTOM_RIGHT));
            for (const auto& bee : meadow.bees()) {
                const Rect shown = shownPart(*bee);
                for (const Rect& box : dashboardBoxes(driver)) {
                    const Rect shared = box.intersection(shown);
                    // An overlap of less than one unit is taken for rounding, and three samples
                    // are enough for the message.
                    if (shared.width >= 1 && shared.height >= 1 && under.size() < 3)
                        under.insert(placeOf(shown));
                }
                if (bee->flight().isTurning()) in.insert(bee.get());
                if (!in.contains(bee.get())) continue;
                // A box of the bee's own size around its centre, which does not grow when the bee
                // sways or turns.
                const Rect frame =
                    Rect::around(bee->toStage(bee->localBounds().center()), bee->localBounds().size());
                ++looked;
                if (meadow.flower().visible()) ++waiting;
                if (!open.contains(frame) && cut.size() < 3) cut.insert(placeOf(frame));
            }
        });
        player->takeTutorial();
        player->playToTheEnd();
        EXPECT_THAT(under, testing::IsEmpty()) << "bees under a box";
        EXPECT_THAT(cut, testing::IsEmpty()) << "bees that were in, cut";
        // Without these two counts the test would also pass if the hook had hardly looked at a
        // bee, as both sets would then be empty.
        EXPECT_GT(looked, 10000);
        EXPECT_GT(waiting, 1000);
    }
}

TEST(FeedingBeeTutorial, TheFirstSceneTakesOneFlowerAndTheNextNone) {
    Driver driver({.game = "FeedingBee"});
    const auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial(1);
    auto* tutorial = driver.find<Tutorial<Game>>();
    ASSERT_NE(tutorial, nullptr);
    const Game& demo = tutorial->demo();
    driver.waitUntil([&] { return hungryBee(demo) != nullptr; });
    driver.tap(hungryBee(demo)->stageBounds().center());
    EXPECT_EQ(tutorial->scene(), 2);
    // Longer than the clock's 2 s, so the touches refused below are the scene's doing and not the
    // clock's.
    driver.wait(3s);
    EXPECT_FALSE(demo.takesTouches());
    // One flower was given among three bees.
    EXPECT_EQ(demo.meadow().noFoods(), 2);
    EXPECT_EQ(runningActivity().score(), 0);
}

}  // namespace
}  // namespace velko::feedingbee
