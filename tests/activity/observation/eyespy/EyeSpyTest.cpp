#include <set>

#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::eyespy {
namespace {

class EyeSpyTest : public GameFixture<Game> {
protected:
    explicit EyeSpyTest(Size size = {1280, 720}, std::string lang = "en-US")
        : GameFixture({.game = "EyeSpy", .size = size, .lang = std::move(lang)}) {
        player->startPlay();
    }

    /// Taps a picture that is in sight: one named on the column, or one that is not.
    bool tap(bool named) {
        for (ItemBlock* item : game.items()) {
            const bool isNamed = std::ranges::any_of(
                game.activeWords(), [item](const auto& word) { return word->word() == item->word(); });
            if (isNamed != named) continue;
            if (const auto at = spotOn(game, *item)) {
                driver.tap(*at);
                return true;
            }
        }
        return false;
    }

    void tapWhenPossible(bool named) {
        driver.waitUntil([this, named] { return tap(named); }, 60s);
    }

    /// Every name on the column has its picture on the field.
    void expectNamesOfPicturesDown() {
        for (const auto& word : game.activeWords())
            EXPECT_NE(pictureOf(game, *word), nullptr) << word->word();
    }
};

TEST_F(EyeSpyTest, TheFirstNameFallsAfterFiveSecondsWithThirteenPicturesDown) {
    driver.wait(4.9s);
    EXPECT_EQ(game.placedWords(), 0);
    driver.wait(0.2s);
    EXPECT_EQ(game.placedWords(), 1);
    EXPECT_EQ(game.placedItems(), 13);
    expectNamesOfPicturesDown();
}

// With nothing answered the column of 20 names fills at 100 s, and the 20 seconds left are the score.
TEST_F(EyeSpyTest, AFullColumnEndsThePlayAndPaysTheSecondsLeft) {
    EXPECT_EQ(game.maxStackWords(), 20);
    driver.wait(99.9s);
    EXPECT_EQ(activity.state(), BaseActivity::State::gamePlay);
    EXPECT_EQ(game.activeWords().size(), 19u);
    driver.wait(0.2s);
    EXPECT_NE(activity.state(), BaseActivity::State::gamePlay);
    const int left = activity.remainedTime();
    EXPECT_THAT(left, testing::AllOf(testing::Ge(20), testing::Le(21)));
    EXPECT_EQ(activity.score(), left);
    EXPECT_EQ(game.placedItems(), Game::TOTAL_ITEMS);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), testing::ElementsAre(left));
}

TEST_F(EyeSpyTest, RightTapsEarnTenAndWrongOnesCostFiveButNeverBelowNothing) {
    struct Case {
        std::vector<bool> taps;
        int score;
    };
    const std::vector<Case> cases{
        {{false, false}, 0},
        {{true, true, true, true, true, true, true, true, true, true, false, false, false}, 85},
        {{false, false, false, true, true, true, true, true, true, true, true, true, true}, 100},
    };
    for (const Case& c : cases) {
        for (const bool named : c.taps) tapWhenPossible(named);
        EXPECT_EQ(activity.score(), c.score);
        player->playToTheEnd();
        player->startPlay();
    }
}

TEST_F(EyeSpyTest, AWrongTapLeavesThePictureAndARightOneTakesItAndItsName) {
    driver.waitUntil([this] { return !game.activeWords().empty(); });
    tapWhenPossible(false);
    const std::size_t pictures = game.items().size();
    const std::size_t names = game.activeWords().size();
    tapWhenPossible(true);
    EXPECT_EQ(game.items().size(), pictures - 1);
    // The column held fewer than five, so the next name came at once.
    EXPECT_EQ(game.activeWords().size(), names);
}

// The 27 names of a tall screen take longer than the play: the time runs out, with no bonus, and nothing more
// falls in the two seconds before the game-over screen.
TEST(EyeSpyTall, ThePlayRunsOutOfTimeAndNothingFallsAfterIt) {
    Driver driver({.game = "EyeSpy", .size = {1280, 960}});
    BaseActivity& activity = runningActivity();
    auto& game = dynamic_cast<Game&>(activity.game());
    ScriptedPlayer::forRunningGame(driver)->startPlay();
    driver.waitUntil([&activity] { return activity.remainedTime() == 0; }, 130s);
    // One every 5 s, the last with the final second.
    EXPECT_THAT(game.activeWords().size(), testing::AllOf(testing::Ge(23u), testing::Le(24u)));
    const int words = game.placedWords();
    driver.wait(1.9s);
    EXPECT_EQ(game.placedWords(), words);
    EXPECT_EQ(activity.score(), 0);
}

// After three finds the demo stops taking touches, and on the next scene it stands still.
TEST(EyeSpyTutorial, StopsAfterThreeFindsAndThenStandsStill) {
    Driver driver({.game = "EyeSpy"});
    auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial(2);
    auto* tutorial = driver.find<BaseInstruction>();
    ASSERT_NE(tutorial, nullptr);
    auto& demo = dynamic_cast<Game&>(tutorial->demo());
    EXPECT_EQ(demo.placedWords() - std::ssize(demo.activeWords()), 3);
    EXPECT_FALSE(demo.takesTouches());
    std::vector<Point> before;
    for (const ItemBlock* item : demo.items()) before.push_back(item->position());
    const int items = demo.placedItems();
    driver.wait(3s);
    std::vector<Point> after;
    for (const ItemBlock* item : demo.items()) after.push_back(item->position());
    EXPECT_EQ(after, before);
    EXPECT_EQ(demo.placedItems(), items);
}

// Names whose pictures have not fallen go to the back in their order. When no name left has its picture on
// the field, as when a quick child has answered every picture that is down, none falls and nothing is
// moved.
TEST(EyeSpyNames, OnlyANameWhosePictureIsDownMayFall) {
    struct Case {
        std::size_t next;
        std::string down;
        bool found;
        std::string order;
    };
    const std::vector<Case> cases{
        {1, "bd", true, "abcde"}, {1, "e", true, "aebcd"}, {2, "ad", true, "abdec"},
        {1, "a", false, "abcde"}, {0, "", false, "abcde"}, {5, "abcde", false, "abcde"},
    };
    for (const Case& c : cases) {
        std::vector<char> words{'a', 'b', 'c', 'd', 'e'};
        const bool found = bringForwardNamed(
            words, c.next, [&c](char word) { return c.down.find(word) != std::string::npos; });
        EXPECT_EQ(found, c.found) << c.next << c.down;
        EXPECT_EQ(std::string(words.begin(), words.end()), c.order) << c.next << c.down;
    }
}

// The same picture objects lie on the title, fall in the tutorial and then in play; the Korean names are one
// tile a syllable.
TEST(EyeSpyPictures, AreSharedByTitleTutorialAndPlayAndNamedInTheLanguage) {
    Driver driver({.game = "EyeSpy", .size = {1280, 960}, .lang = "ko-KR"});
    BaseActivity& activity = runningActivity();
    auto& game = dynamic_cast<Game&>(activity.game());
    const auto titleItems = driver.findAll<ItemBlock>();
    EXPECT_EQ(titleItems.size(), 39u);
    const std::set<const ItemBlock*> shown(titleItems.begin(), titleItems.end());

    auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial();
    player->startPlay();
    EXPECT_EQ(game.maxStackWords(), 27);
    driver.wait(30s);
    const std::vector<ItemBlock*> played = game.items();
    EXPECT_EQ(std::ssize(played),
              Game::TOTAL_ITEMS - 0 - (game.placedWords() - std::ssize(game.activeWords())));
    EXPECT_TRUE(std::ranges::all_of(titleItems, [&played](const ItemBlock* item) {
        return std::ranges::find(played, item) != played.end();
    }));
    for (const auto& word : game.activeWords()) {
        EXPECT_LE(word->shown().size() / 3, 5u) << word->word();
        EXPECT_NE(word->shown(), word->word());
    }
}

}  // namespace
}  // namespace velko::eyespy
