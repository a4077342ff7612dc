/*
 * Tests InsectCatcher by placing insects on the bird instead of chasing them. After a catch or a
 * bump the flight pauses, so the helpers wait for it to resume before they arrange the next
 * meeting. The constructor does not start the play; each test that needs it does so itself.
 */
#include "activity/attention/insectcatcher/Game.h"

#include <set>

#include "activity/GameFixture.h"

namespace velko::insectcatcher {
namespace {

class InsectCatcherTest : public GameFixture<Game> {
protected:
    InsectCatcherTest() : GameFixture({.game = "InsectCatcher"}) {}

    void waitForFlight() {
        driver.waitUntil([this] { return game.isPlaying(); });
    }

    /// Puts these insects in the bird's way and all others out of it, and lets one frame pass.
    void meet(std::initializer_list<Ptr<Insect>> met) {
        waitForFlight();
        for (const auto& insect : game.insects()) insect->setPosition(game.bird().position() + Point{300, 0});
        for (const auto& insect : met) insect->setPosition(game.bird().position());
        driver.step();
    }

    void catchTargets(int count) {
        for (int i = 0; i < count; ++i) {
            // Needed although meet waits too: its argument, the front insect, is read before meet
            // runs.
            waitForFlight();
            meet({game.insects().front()});
        }
    }
};

TEST_F(InsectCatcherTest, LevelsGrowBusierAndTheFifthEndsWithTheTimeLeft) {
    player->startPlay();
    int firstEnemy = game.insects().front()->type();
    // Three insects are targets in each level, so the enemies number 3, 6, 9, 12 and 16.
    for (const int insects : {6, 9, 12, 15, 19}) {
        waitForFlight();
        ASSERT_EQ(game.insects().size(), insects);
        EXPECT_EQ(std::ranges::count_if(game.insects(), [&](const auto& one) { return game.isTarget(*one); }),
                  3);
        EXPECT_EQ(game.insects().front()->type(), firstEnemy) << "one level's enemy is the next one's sample";
        // The targets hold the first three places, so index 3 is the first enemy.
        firstEnemy = game.insects()[3]->type();
        catchTargets(3);
    }
    driver.waitForText("+50", 1s);
    // Read before the seconds are paid out and the clock drops to 0.
    const int left = activity.remainedTime();
    driver.waitForText("+" + std::to_string(left), 1.1s);
    EXPECT_THAT(driver.texts(), testing::IsSupersetOf({"LEVEL  5", "TIME  0"}));
    player->playToTheEnd();
    // Each level brings three catches of 5 and a bonus of 50, which makes 65.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(5 * 65 + left));
}

TEST_F(InsectCatcherTest, TheSamplesKindCountsFirstAndABumpSendsBothBack) {
    player->startPlay();
    const Ptr<Insect> enemy = game.insects().back();
    meet({enemy, game.insects().front()});
    // The bird touches both in one frame, yet only the catch counts.
    EXPECT_EQ(activity.score(), 5);

    // Out of the bird's reach, so that no bump comes before the one meant below.
    enemy->moveBy({300, 0});
    waitForFlight();
    driver.tap(Point{100, 100});
    const Point course = game.bird().velocity();
    EXPECT_NEAR(course.length(), 5, 1e-9);
    meet({enemy});
    // The bump costs 2 of the 5 points.
    EXPECT_EQ(activity.score(), 3);
    const Point bumpedAt = enemy->position();
    driver.tap(Point{1200, 600});
    waitForFlight();
    EXPECT_EQ(game.bird().velocity(), course) << "a touch during the pause must not steer";
    // The bird starts again from the centre and has flown one frame at most, at a speed of 5.
    EXPECT_LE(distance(game.bird().position(), stageCenter()), 5.01);
    EXPECT_NEAR(distance(enemy->position(), bumpedAt), std::hypot(TILE_SIZE, TILE_SIZE), 8);
    // The enemy was thrown back against its own direction of flight, by about a tile's diagonal.
    EXPECT_LT(dot(enemy->position() - bumpedAt, enemy->velocity()), 0);
}

TEST_F(InsectCatcherTest, ACatchStillInTheAirAtTheTimeOutCompletesNoLevel) {
    player->startPlay();
    catchTargets(2);
    while (activity.remainedTime() > 1) meet({});
    // With nobody to meet, each call just lets a frame pass and keeps every insect away from the
    // bird.
    for (int frame = 0; frame < 20; ++frame) meet({});
    catchTargets(1);
    player->playToTheEnd();
    // Three catches of 5 count, but the level's bonus of 50 does not.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(15));
}

TEST_F(InsectCatcherTest, NothingFliesAwayForGood) {
    player->startPlay();
    waitForFlight();
    // Sends the bird towards the left edge, as it has to come back too.
    driver.tap(Point{0, 100});
    for (int second = 0; second < 30; ++second) {
        driver.wait(1s);
        for (const Flier* flier : driver.findAll<Flier>()) {
            EXPECT_TRUE(stageRect().inflated(300).contains(flier->toStage()));
        }
    }
}

TEST_F(InsectCatcherTest, TheBirdsOfTitleTutorialAndPlayDifferInColour) {
    std::set<std::string_view> seen;
    const auto note = [&](const Bird& bird) {
        for (const std::string_view plumage : Bird::plumages()) {
            if (std::ranges::count(textures(plumage), bird.texture()) > 0) seen.insert(plumage);
        }
    };
    note(game.bird());
    // The play has not been started, so the bird found here is the title's.
    note(*driver.find<Bird>());
    player->takeTutorial(1);
    note(driver.find<Tutorial<Game>>()->demo().bird());
    EXPECT_EQ(seen.size(), 3);
}

}  // namespace
}  // namespace velko::insectcatcher
