/*
 * Tests a game in which falling letter balls are tapped to spell a word: first the plain word
 * functions, then the play, the time-out and the tutorial. The play tests do not wait for the
 * right letters to fall; they take balls that lie still and give them the letters they need. A
 * selection is judged once it has as many balls as the word has letters, so each test controls
 * when the judging happens by how many balls it taps.
 */
#include "activity/observation/zizavida2/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/observation/zizavida2/WordList.h"
#include "engine/ui/Button.h"

namespace velko::zizavida2 {
namespace {

TEST(ZizAvida2Words, ReadsOneWordALineWithoutBlanksFoldedToSmallLetters) {
    // The blanks inside a line go too, so "d o g" becomes dog and "ab c" becomes abc. The empty
    // line and the two-letter ox are dropped.
    EXPECT_EQ(readDictionary("Cat\r\n  d o g \nox\n\n\tAPPLE\nab c"),
              (std::vector<std::string>{"cat", "dog", "apple", "abc"}));
}

TEST(ZizAvida2Words, ASelectionIsRightWithTheWordsVeryLettersInAnyOrder) {
    // Letters are compared by how often they occur, not only by whether they occur: e, e, e uses
    // only letters of bee and is still wrong.
    const std::vector<std::tuple<std::vector<std::string>, std::string, bool>> cases{
        {{"e", "e", "b"}, "bee", true},  {{"b", "e", "e"}, "bee", true}, {{"e", "e", "e"}, "bee", false},
        {{"b", "b", "e"}, "bee", false}, {{"b", "e"}, "bee", false},     {{"t", "a", "c"}, "cat", true},
        {{"c", "a", "r"}, "cat", false},
    };
    for (const auto& [letters, word, right] : cases) {
        EXPECT_EQ(spells(letters, word), right) << word << " from " << testing::PrintToString(letters);
    }
    // The single e pays for one of the two in bee, so one e is missing; the stray x plays no part.
    EXPECT_EQ(missingLetters({"b", "x", "e"}, "bee"), (std::vector<std::string>{"e"}));
}

class ZizAvida2Test : public GameFixture<Game> {
protected:
    // The play is not started here, because some tests look at its first moments and one goes to
    // the tutorial instead.
    ZizAvida2Test() : GameFixture({.game = "ZizAvida2"}) {}

    void play() {
        player->startPlay();
        // Balls must have come to rest before a tap can be aimed at them, so this waits for the
        // first six.
        driver.waitUntil([this] { return tappableBalls(game).size() >= 6; });
    }
    /// Still balls, relettered as asked.
    std::vector<Ptr<LetterBall>> ballsSpelling(const std::vector<std::string>& letters) {
        // There must be enough still balls before the list is cut to length, since resizing a
        // shorter list would add null entries.
        driver.waitUntil([&] { return tappableBalls(game).size() >= letters.size(); });
        std::vector<Ptr<LetterBall>> balls = tappableBalls(game);
        balls.resize(letters.size());
        // The balls keep their places and only change letters; they are returned in the order of
        // the letters asked for.
        for (std::size_t i = 0; i < letters.size(); ++i) balls[i]->init(letters[i]);
        return balls;
    }
    void tap(const Ptr<LetterBall>& ball) { driver.tap(ball->position()); }
    int ballsOnField() const { return static_cast<int>(game.balls().size()); }
};

TEST_F(ZizAvida2Test, TheWordListHoldsHundredsOfEverydayWordsOfThreeLettersOrMore) {
    const std::vector<std::string> words = readDictionary(assets().text("dictionary"));
    EXPECT_GE(words.size(), 300);
    for (const std::string& word : words) {
        ASSERT_GE(word.size(), 3) << word;
        ASSERT_LE(word.size(), 7) << word;  // the longest must fit the board and be found in time
        for (const char letter : word) ASSERT_TRUE(letter >= 'a' && letter <= 'z') << word;
    }
    std::vector<std::string> sorted = words;
    // Sorting a copy brings equal words side by side, which is where adjacent_find looks for a
    // duplicate.
    std::ranges::sort(sorted);
    EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end());
}

TEST_F(ZizAvida2Test, TheWordsLettersInAnyOrderTakeTheirBallsAndBringFivePointsALetter) {
    play();
    const std::string word = game.wordInForce();
    std::vector<std::string> letters = lettersOf(word);
    // Reversed, so that a game that insisted on the word's own order would fail here.
    std::ranges::reverse(letters);
    const auto balls = ballsSpelling(letters);
    const std::size_t queued = game.wordsToFind().size();
    // Stops one ball short, to see that the selection waits for its full length.
    for (std::size_t i = 0; i + 1 < balls.size(); ++i) tap(balls[i]);
    EXPECT_EQ(game.selection().size(), balls.size() - 1);  // not judged before the last
    EXPECT_EQ(activity.score(), 0);
    tap(balls.back());
    // Five points a letter: a word of three letters brings 15.
    EXPECT_EQ(activity.score(), 5 * static_cast<int>(letters.size()));
    EXPECT_TRUE(game.selection().empty());
    for (const auto& ball : balls) {
        EXPECT_EQ(ball->body, nullptr);
        EXPECT_EQ(ball->parent(), nullptr);
    }
    // The old word stands until the new one has slid in.
    EXPECT_TRUE(game.isReplacing());
    EXPECT_EQ(game.wordInForce(), word);
    driver.wait(Game::REPLACE_TIME + 0.1s);
    EXPECT_FALSE(game.isReplacing());
    // The next word leaves the queue only when the replacing is over, which is why the count is
    // taken after the wait.
    EXPECT_EQ(game.wordsToFind().size(), queued - 1);
    EXPECT_NE(game.wordInForce(), word);
}

TEST_F(ZizAvida2Test, AWrongSelectionCostsABallAndLeavesThemAllUnselectedWhereTheyLie) {
    play();
    // A right word first, so that the cost shows against points.
    for (const auto& ball : ballsSpelling(lettersOf(game.wordInForce()))) tap(ball);
    driver.waitUntil([this] { return !game.isReplacing(); });
    const int before = activity.score();
    // As many q's as the word has letters, because a shorter selection would not be judged at all.
    const auto wrong = ballsSpelling(std::vector<std::string>(lettersOf(game.wordInForce()).size(), "q"));
    const int onField = ballsOnField();
    for (const auto& ball : wrong) tap(ball);
    // One point a ball: with 15 points, four wrong balls leave 11.
    EXPECT_EQ(activity.score(), before - static_cast<int>(wrong.size()));
    EXPECT_TRUE(game.selection().empty());
    // At least as many, not exactly, since new balls may drop in while the taps go on.
    EXPECT_GE(ballsOnField(), onField);
    for (const auto& ball : wrong) {
        EXPECT_FALSE(ball->selected());
        EXPECT_NE(ball->body, nullptr);
    }
    // Below its cost, the score stops at 0.
    for (int i = 0; i < before; ++i) {
        for (const auto& ball : wrong) tap(ball);
    }
    EXPECT_EQ(activity.score(), 0);
}

TEST_F(ZizAvida2Test, TappingASelectedBallAgainUnselectsIt) {
    play();
    // Two balls are fewer than any word needs, so nothing is judged between the taps.
    const auto balls = ballsSpelling({"x", "y"});
    tap(balls[0]);
    tap(balls[1]);
    tap(balls[0]);
    ASSERT_EQ(game.selection().size(), 1);
    EXPECT_EQ(game.selection().front(), balls[1]);
    EXPECT_FALSE(balls[0]->selected());
    EXPECT_TRUE(balls[1]->selected());
}

TEST_F(ZizAvida2Test, TheFieldHoldsFiftySevenBallsWhileItHasTheWordsLetters) {
    play();
    driver.wait(20s);
    // The constant counts the wall pictures as well, so they are taken off to get the balls alone.
    EXPECT_EQ(ballsOnField(), Game::MIN_BALLS - Game::WALL_PICTURES);
    for (const auto& ball : game.balls()) {
        EXPECT_GT(ball->position().x, Game::WALL_THICKNESS);
        EXPECT_LT(ball->position().x, stageRect().width - Game::WALL_THICKNESS);
        EXPECT_LT(ball->position().y, game.floorY());
    }
}

// Without this a full field that lacks a letter of the word could never be cleared before the time-out.
TEST_F(ZizAvida2Test, AFullFieldThatLacksALetterOfTheWordLetsThatLetterFall) {
    play();
    driver.waitUntil([this] { return ballsOnField() == Game::MIN_BALLS - Game::WALL_PICTURES; });
    const std::vector<std::string> letters = lettersOf(game.wordInForce());
    for (const auto& ball : game.balls()) {
        // No word contains "#", so afterwards every letter of the word is missing from the field.
        if (std::ranges::find(letters, ball->letter()) != letters.end()) ball->init("#");
    }
    driver.wait(5s);
    // The field goes over its usual number by one ball for each letter of the word, and then
    // stops.
    EXPECT_EQ(ballsOnField(), Game::MIN_BALLS - Game::WALL_PICTURES + static_cast<int>(letters.size()));
    std::vector<std::string> field;
    for (const auto& ball : game.balls()) field.push_back(ball->letter());
    EXPECT_TRUE(missingLetters(field, game.wordInForce()).empty());

    // The letters must also have come to rest before they can be tapped.
    driver.waitUntil([&] { return ballsOfTheWord(game).size() == letters.size(); });
    for (const auto& ball : ballsOfTheWord(game)) tap(ball);
    EXPECT_EQ(activity.score(), 5 * static_cast<int>(letters.size()));
}

TEST_F(ZizAvida2Test, TheFirstWordComesFromABatchOfTwentyAndItsFirstBallFallsAFifthOfASecondLater) {
    player->startPlay();
    EXPECT_EQ(ballsOnField(), 0);
    driver.wait(0.25s);
    EXPECT_EQ(ballsOnField(), 1);
    // One less than a full batch, because the word in force has already been taken from it.
    EXPECT_EQ(game.wordsToFind().size(), Game::NO_CADIDATES - 1);
}

TEST_F(ZizAvida2Test, AfterTheTimeOutTheBallsFallOnButTakeNoTaps) {
    play();
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 200s);
    // The balls are chosen and lettered while the clock still runs; the wait of 1.1 seconds then
    // carries the play past its end, so only the time-out can make the right word count for
    // nothing.
    const auto balls = ballsSpelling(lettersOf(game.wordInForce()));
    driver.wait(1.1s);
    const int onField = ballsOnField();
    for (const auto& ball : balls) tap(ball);
    EXPECT_TRUE(game.selection().empty());
    EXPECT_EQ(activity.score(), 0);
    EXPECT_GE(ballsOnField(), onField);
}

TEST_F(ZizAvida2Test, APlayWithoutAWordRecordsTheLeastScore) {
    play();
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 200s);
    EXPECT_EQ(recordedScores().front(), BaseActivity::PATIENCE_SCORE);
}

TEST_F(ZizAvida2Test, TheTutorialLetsThreeWordsBeFoundForRealAndThenStopsTheFalling) {
    player->takeTutorial(1);
    BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    // The demo is a Game of its own, apart from the fixture's game, so its balls and word are read
    // from here.
    auto& demo = dynamic_cast<Game&>(tutorial.demo());
    for (int word = 0; word < 3; ++word) {
        driver.waitUntil([&demo] { return !demo.isReplacing() && !ballsOfTheWord(demo).empty(); });
        EXPECT_TRUE(demo.takesTouches());
        EXPECT_FALSE(tutorial.nextArrow().visible());
        // The list is drawn up once, before the first tap, so the taps that change the selection
        // do not change it.
        for (const auto& ball : ballsOfTheWord(demo)) driver.tap(ball->position());
    }
    driver.waitUntil([&tutorial] { return tutorial.nextArrow().visible(); }, 2s);
    EXPECT_FALSE(demo.takesTouches());
    const std::size_t onField = demo.balls().size();
    driver.wait(2s);
    EXPECT_EQ(demo.balls().size(), onField);
    // Words found in the demo bring nothing to the real score.
    EXPECT_EQ(activity.score(), 0);
}

}  // namespace
}  // namespace velko::zizavida2
