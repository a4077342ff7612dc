#include "activity/attention/findingnemo/Game.h"

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "engine/ui/Button.h"

namespace velko::findingnemo {
namespace {

class FindingNemoTest : public GameFixture<Game> {
protected:
    FindingNemoTest() : GameFixture({.game = "FindingNemo"}) {}

    void answer(const Game& asked, bool rightly) {
        driver.waitUntil([&] { return asked.isPlaying(); });
        driver.swipe(stageCenter(), turned(asked.flock().direction(), rightly ? 0 : 1));
    }
};

TEST_F(FindingNemoTest, OneSwipeASchoolCountsAndOnlyRightOnesRaiseTheLevel) {
    player->startPlay();
    answer(game, false);
    driver.swipe(stageCenter(), game.flock().direction());
    EXPECT_TRUE(driver.sees("-5"));
    EXPECT_EQ(activity.score(), 0);
    for (const bool rightly : {true, true, false}) answer(game, rightly);
    driver.wait(1s);
    EXPECT_TRUE(driver.sees("SCORE  15"));
    EXPECT_TRUE(driver.sees("LEVEL  3"));
}

TEST_F(FindingNemoTest, EverySchoolLiesOnTheScreenWithItsTargetInTheMiddle) {
    player->startPlay();
    for (int school = 0; school < 35; ++school) {
        driver.waitUntil([this] { return game.isPlaying(); });
        const Flock& flock = game.flock();
        EXPECT_TRUE(stageRect().inflated(1).contains(flock.stageBounds()));

        std::vector<Ptr<Node>> fish = flock.children();
        ASSERT_EQ(fish.size(), 5);
        const Point longAxis = flock.width() > flock.height() ? Point{10, 1} : Point{1, 10};
        std::ranges::sort(fish, {}, [&](const Ptr<Node>& one) { return dot(one->position(), longAxis); });
        EXPECT_EQ(directionOf(Point::polar(1, fish[2]->rotation())), flock.direction());
        answer(game, true);
    }
}

TEST_F(FindingNemoTest, ASwipeInTheLastMomentCountsAndTheSchoolAfterItTakesNone) {
    player->startPlay();
    driver.wait(59.6s);
    answer(game, true);
    answer(game, true);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), testing::ElementsAre(10));
}

TEST_F(FindingNemoTest, InTheTutorialAFadingSchoolTakesNoSwipe) {
    player->takeTutorial(2);
    const auto& instruction = *driver.find<Tutorial<Game>>();
    const Game& demo = instruction.demo();
    answer(demo, false);
    driver.wait(0.5s);
    driver.swipe(stageCenter(), demo.flock().direction());
    driver.wait(2s);
    EXPECT_FALSE(instruction.nextArrow().visible());
    answer(demo, true);
    driver.waitUntil([&] { return instruction.nextArrow().visible(); }, 1s);
}

// The tutorial's reef stands its coral heads and anemones on the sand, in the lowest 90 of its 440 rows: the
// tallest school, a column of five on the middle line, ends above them at either height.
TEST(FindingNemoTutorial, TheTallestSchoolEndsAboveTheCoralOnTheSand) {
    constexpr double CORAL_ROWS = 90;
    constexpr double REEF_ROWS = 440;
    constexpr int TALLEST = 5;
    inTutorialAtEachHeight("FindingNemo", 2, [](Driver& driver, const BaseInstruction& tutorial, double) {
        const Image* reef = sceneryNamed(driver, tutorial, "reef");
        ASSERT_NE(reef, nullptr);
        const Rect ground = reef->stageBounds();
        const Texture fish = texture("fish_1");
        const double cell = std::max(fish.width(), fish.height()) * tutorial.demo().scaleY();
        const double lowest =
            dynamic_cast<const Game&>(tutorial.demo()).flock().stageBounds().center().y + TALLEST * cell / 2;
        EXPECT_LE(lowest, ground.bottom() - CORAL_ROWS / REEF_ROWS * ground.height);
    });
}

// On a tall screen the sunlit surface and its jellyfish lie in the strip above the highest place a school
// comes, the top of a column of five on the middle line, and clear of the tutorial's controls; a short
// screen, where the schools come up to the band, shows none of it.
TEST(FindingNemoTutorial, ItsSurfaceLiesAboveTheTallestSchool) {
    constexpr int TALLEST = 5;
    expectTheSceneryBare<Game>(
        "FindingNemo", {1, 2}, {.low = "", .tall = "surface_tall"},
        [](Driver&, const Image&, const Game& demo, double height) {
            const Texture fish = texture("fish_1");
            const double cell = std::max(fish.width(), fish.height()) * demo.scaleY();
            const double highest = demo.flock().stageBounds().center().y - TALLEST * cell / 2;
            return std::vector<Bare>{{"where a school may come", {0, highest, 1280, height - highest}}};
        });
}

}  // namespace
}  // namespace velko::findingnemo
