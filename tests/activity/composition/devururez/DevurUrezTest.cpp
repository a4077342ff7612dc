/*
 * Checks how picture sets are read, then plays the running game by swipes. The fixture starts the
 * play, and its tests swipe only once takesSwipes() holds, except where a swipe must be ignored.
 * Rows are compared through their centre card and their ring of names.
 */
#include "activity/composition/devururez/Game.h"

#include <set>

#include "activity/GameFixture.h"
#include "activity/composition/devururez/Player.h"

namespace velko::devururez {
namespace {

TEST(DevurUrezSets, AreReadWithoutWhiteSpaceAndNeedThreePicturesEach) {
    // Stands in for the real pictures: "pair" has 2, one short of the 3 needed, and any other set
    // has 4.
    const auto pictures = [](const std::string& set) { return set == "pair" ? 2U : 4U; };
    EXPECT_EQ(readPictureSets(" animal,\n drink ,sweet", pictures),
              (std::vector<std::string>{"animal", "drink", "sweet"}));
    EXPECT_THROW(readPictureSets("animal, pair", pictures), DataError);
    EXPECT_THROW(readPictureSets("  ", pictures), DataError);
}

class DevurUrezTest : public GameFixture<Game> {
protected:
    DevurUrezTest() : GameFixture({.game = "DevurUrez"}) { player->startPlay(); }

    void waitForSwipes() {
        driver.waitUntil([this] { return game.takesSwipes(); });
    }
    std::vector<std::string> centers() const {
        std::vector<std::string> names;
        for (int index = 0; index < NUM_SLIDES; ++index) names.push_back(game.row(index).getCenterCardName());
        return names;
    }
};

TEST_F(DevurUrezTest, EveryPhotoIsDealtUnrestoredAndTheSetsComeRoundAgain) {
    std::vector<std::string> sets;
    for (int photo = 0; photo < 7; ++photo) {
        waitForSwipes();
        const std::vector<std::string> shown = centers();
        EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), NUM_SLIDES)
            << "the rows show one picture twice";
        const std::string& target = game.target();
        // The set's name is the part of the target's name before its first underscore.
        sets.push_back(target.substr(0, target.find('_')));
        // Every row holds each photo of the set once.
        for (int index = 0; index < NUM_SLIDES; ++index) {
            std::vector<std::string> ring = game.row(index).ring();
            // Each row has its own order, so the ring is sorted before it is compared.
            std::ranges::sort(ring);
            EXPECT_EQ(ring, assets().textureNames(sets.back()));
        }
        // Levels count from 1 and photos from 0: the first photo is done when level 2 is reached.
        player->playUntil([&] { return activity.level() > photo + 1; });
    }
    EXPECT_EQ(std::set(sets.begin(), sets.begin() + 6).size(), 6);
    // The first six photos come from six different sets, and the seventh starts the round again.
    EXPECT_EQ(sets[6], sets[0]);
    EXPECT_EQ(activity.score(), 7 * 50);
}

TEST_F(DevurUrezTest, ASlideThereAndBackShowsTheSameCardAndSwipesWaitForIt) {
    waitForSwipes();
    const std::vector<std::string> before = centers();
    const std::vector<std::string> ring = game.row(2).ring();
    driver.swipe(game.stageCenterOf(2), Direction::left);
    EXPECT_FALSE(game.takesSwipes());
    driver.swipe(game.stageCenterOf(0), Direction::left);  // during the slide: nothing
    waitForSwipes();
    // The ring was read before the swipe; one slide to the left brings its second card to the
    // centre.
    EXPECT_EQ(game.row(2).getCenterCardName(), ring.at(1));
    EXPECT_EQ(game.row(0).getCenterCardName(), before[0]);
    driver.swipe(game.stageCenterOf(2), Direction::right);
    waitForSwipes();
    EXPECT_EQ(centers(), before);
    // Over the photo on its easel on the left, and upwards on a row: nothing moves; the swipe on the left
    // beeps.
    driver.sounds();
    driver.swipe({320, scaledHeight() / 2.0}, Direction::left);
    driver.swipe(game.stageCenterOf(1), Direction::up);
    driver.wait(0.6s);
    EXPECT_THAT(driver.sounds(), testing::ElementsAre("space_beep_2"));
    EXPECT_TRUE(game.takesSwipes());
    EXPECT_EQ(centers(), before);
}

TEST_F(DevurUrezTest, APhotoRestoredAsTheTimeRunsOutEndsThePlayOnce) {
    driver.waitUntil([this] { return activity.remainedTime() == 3; }, 200s);
    player->playUntil([this] { return activity.state() != BaseActivity::State::gamePlay; });
    player->playToTheEnd();
    EXPECT_EQ(recordedScores().size(), 1);
    // The recorded score never falls below PATIENCE_SCORE, even if the play earned less.
    EXPECT_EQ(recordedScores().front(), std::max(BaseActivity::PATIENCE_SCORE, activity.score()));
}

}  // namespace
}  // namespace velko::devururez
