#include "activity/attention/arrowswipe/Game.h"

#include "activity/GameFixture.h"

namespace velko::arrowswipe {
namespace {

using enum Direction;

TEST(ArrowSwipeBoard, EachKindHasItsOwnRule) {
    EXPECT_EQ((Board{.drift = up, .facing = left, .kind = Kind::squid}.answer()), left);
    EXPECT_EQ((Board{.drift = up, .facing = left, .kind = Kind::goldfish}.answer()), up);
    EXPECT_EQ((Board{.drift = up, .facing = left, .kind = Kind::sardine}.answer()), right);
}

class ArrowSwipeTest : public GameFixture<Game> {
protected:
    ArrowSwipeTest() : GameFixture({.game = "ArrowSwipe"}) { player->startPlay(); }

    void answer(bool rightly) {
        driver.waitUntil([this] { return game.isPlaying(); });
        driver.swipe(stageCenter(), turned(game.board().answer(), rightly ? 0 : 1));
    }
};

TEST_F(ArrowSwipeTest, OneSwipeABoardCountsAndTheScoreStaysAboveZero) {
    answer(false);
    driver.swipe(stageCenter(), game.board().answer());
    driver.waitForText("-5", 0.5s);
    EXPECT_EQ(activity.score(), 0);
    for (const bool rightly : {true, true, false}) answer(rightly);
    driver.waitForText("SCORE  15", 0.5s);
}

TEST_F(ArrowSwipeTest, ASwipeInTheLastMomentStillCounts) {
    driver.wait(59.6s);
    answer(true);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), testing::ElementsAre(10));
}

TEST_F(ArrowSwipeTest, TheDriftingSchoolCoversTheScreenAtAllTimes) {
    for (int board = 0; board < 12; ++board) {
        driver.waitUntil([this] { return game.isPlaying(); });
        for (int frame = 0; frame < 80; ++frame) {
            Rect school = Rect::around(stageCenter(), {});
            for (const Fish* fish : driver.findAll<Fish>()) {
                school = school.united(Rect::around(fish->stageBounds().center(), {TILE_SIZE, TILE_SIZE}));
            }
            ASSERT_TRUE(school.inflated(0.01).contains(stageRect()));
            driver.step();
        }
        answer(true);
    }
}

}  // namespace
}  // namespace velko::arrowswipe
