/*
 * Checks RuvaVuru in two ways: whole plays through the driver, for scores, strokes and waiting,
 * and bare Hole objects stepped frame by frame, for the ball's movement. The bare holes are built
 * from the fixture's courses, indexed from 0, while the activity's levels count from 1. A hole
 * sunk in n strokes brings 100 - 10n points, which the expected scores rest on.
 */
#include "activity/space/ruvavuru/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::ruvavuru {
namespace {

using testing::Contains;
using Ball = Hole::Ball;

class RuvaVuruTest : public GameFixture<Game> {
protected:
    RuvaVuruTest() : GameFixture({.game = "RuvaVuru"}) { player->startPlay(); }

    void strike(Point aim) {
        driver.waitUntil([this] { return game.isPlaying() && game.takesTouches(); });
        Player(driver).strike(game, aim);
    }
    // Plays the earlier holes with the scripted player, each in one stroke, so the score on
    // arrival is 90 per hole.
    void goToHole(int level) {
        player->playUntil([&] { return activity.level() == level; });
        driver.waitUntil([this] { return game.isPlaying(); });
    }
    Point ballPosition() const { return game.ball().position(); }

    const std::vector<Course> courses = Course::readAll(dataXML());
};

class RuvaVuruHoles : public GameFixture<Game>, public testing::WithParamInterface<int> {
protected:
    RuvaVuruHoles() : GameFixture({.game = "RuvaVuru", .size = {1280, GetParam()}}) { player->startPlay(); }
};

TEST_P(RuvaVuruHoles, AreEachSunkInOneAndTheSecondsLeftAreAdded) {
    player->playToTheEnd();
    // One stroke a hole gives 90 points each; the seconds left come on top once, at the end.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(NO_LEVELS * 90 + activity.remainedTime()));
    EXPECT_GT(activity.remainedTime(), 100);
    EXPECT_EQ(activity.level(), NO_LEVELS);
}

INSTANTIATE_TEST_SUITE_P(, RuvaVuruHoles, testing::Values(720, 960));

TEST_F(RuvaVuruTest, ABallRollsOverTheSeamsWithoutAHopAndComesToRest) {
    Hole hole(courses[1]);
    hole.strike({200, 0});
    for (int frame = 0; hole.step() != Ball::slow; ++frame) {
        // Ends the test after ten seconds of frames if the ball never slows.
        ASSERT_LT(frame, 10 * FRAME_RATE);
        ASSERT_NEAR(hole.ball().position().y, -16, 0.5);
    }
    EXPECT_GT(hole.ball().position().x, 160 + 4 * Course::TILE_WIDTH);
}

TEST_F(RuvaVuruTest, NoStrokeLeavesThePlayerWaiting) {
    for (std::size_t number = 0; number < courses.size(); ++number) {
        Hole hole(courses[number]);
        for (int stroke = 0; stroke < 40; ++stroke) {
            // Mostly upward aims, with some pressed up to 50 units down into the ground.
            const Point aim{rng().uniform(-300, 300), rng().uniform(-300, 50)};
            hole.strike(aim);
            Ball ball = Ball::moving;
            for (int frame = 0; frame < 20 * FRAME_RATE && ball == Ball::moving; ++frame) ball = hole.step();
            ASSERT_NE(ball, Ball::moving) << "hole " << number + 1 << ", stroke " << stroke;
            // A slow ball is struck next from where it lies; after any other ending it goes back
            // first.
            if (ball != Ball::slow) hole.resetBall();
        }
    }
}

TEST_F(RuvaVuruTest, ABallThatJumpedOutOfTheCupCountsAsSoonAsItIsBack) {
    Hole hole(courses[0]);
    const Point inCup = Course::cornerOf(courses[0].holecup) + Point{32, 40};
    hole.ball().setPosition(inCup);
    // Being in the cup does not count on the first step.
    EXPECT_NE(hole.step(), Ball::holed);
    hole.resetBall();
    for (int frame = 0; frame < FRAME_RATE; ++frame) ASSERT_NE(hole.step(), Ball::holed);
    hole.ball().setPosition(inCup);
    // The earlier visit still counts after resetBall and a second away, so one step is now enough.
    EXPECT_EQ(hole.step(), Ball::holed);
}

TEST_F(RuvaVuruTest, ABallAsleepOnTheCupFloorStillSinks) {
    Hole hole(courses[0]);
    hole.ball().setPosition(Course::cornerOf(courses[0].holecup) + Point{32, 40});
    // Without this check the test could pass with a ball that sank before it ever slept.
    bool slept = false;
    Ball ball = Ball::moving;
    for (int frame = 0; frame < 2 * FRAME_RATE && ball != Ball::holed; ++frame) {
        ball = hole.step();
        slept = slept || !hole.ball().awake();
    }
    EXPECT_TRUE(slept);
    EXPECT_EQ(ball, Ball::holed);
}

TEST_F(RuvaVuruTest, ABushStopsABallThatAHardStrokeGetsOutAgain) {
    const Course& course = courses[6];
    const Rect bush = course.bushes.at(0);
    Hole hole(course);
    // Just left of the bush and 16 above its foot, so that the ball rolls into it.
    hole.ball().setPosition({bush.x - 40, bush.bottom() - 16});
    hole.strike({200, 0});
    while (hole.step() != Ball::slow) continue;
    EXPECT_TRUE(bush.contains(hole.ball().position()));
    hole.strike({100, -330});
    for (int frame = 0; frame < 10; ++frame) hole.step();
    EXPECT_FALSE(bush.contains(hole.ball().position()));
}

TEST_F(RuvaVuruTest, OnlyARealDragIsAStrokeAndTwelveOfThemCostPoints) {
    driver.tap(stageCenter());
    // A drag of about 8.5 units, too short to be a stroke.
    strike({6, -6});
    EXPECT_TRUE(driver.sees("STROKE  0"));
    goToHole(2);

    const Point tee = ballPosition();
    for (int stroke = 1; stroke <= 11; ++stroke) {
        strike({-150, -150});
        driver.waitUntil([this] { return game.takesTouches(); });
        ASSERT_LT(distance(ballPosition(), tee), 1) << "a ball that leaves the stage comes back to the tee";
    }
    strike(HOLES_IN_ONE[1]);
    EXPECT_TRUE(driver.sees("STROKE  12"));
    driver.waitForText("-20");
    // The first hole brought 90 and the twelve strokes here 100 - 120 = -20, which makes 70.
    EXPECT_EQ(activity.score(), 70);
}

TEST_F(RuvaVuruTest, AStrokeRightAfterASplashIsNotTakenBack) {
    goToHole(8);
    strike({160, -95});
    // The splash interrupts the play; the next strike waits until it resumes.
    driver.waitUntil([this] { return !game.isPlaying(); });
    EXPECT_THAT(driver.sounds(), Contains("water_splash"));
    strike(HOLES_IN_ONE[7]);
    // Two strokes give 100 - 20 = 80, so the second one sank the ball undisturbed by the splash
    // before it.
    driver.waitForText("+80", 6s);
}

}  // namespace
}  // namespace velko::ruvavuru
