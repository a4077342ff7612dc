/*
 * Drives the letter-ball game by scripted taps and checks its layout, word list and word handling.
 * The layout test runs once per height and the parser test needs no game; the others share a
 * fixture that is already in play when a test body starts. Most of these let balls settle, give
 * them the letters a case needs, tap them in order and press OK or erase. They then read the
 * selection, input text, score and ball count.
 */
#include "activity/composition/zizavida/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "text/Utf8.h"

namespace velko::zizavida {
namespace {

// The balls drop from just under the dashboard rather than from the top edge, so that none, falling or piled,
// lies under its boxes, at either height; the full box still holds its thirty-seven.
TEST(ZizAvidaLayout, NoBallFallsOrPilesUnderTheDashboardAtBothHeights) {
    inPlayAtEachHeight<Game>("ZizAvida", [](Driver& driver, Game& game, double height) {
        // Starts at the bottom of the stage, since y grows downward and the smallest top edge seen
        // is kept.
        double highest = height;
        for (int frame = 0; frame < 15 * FRAME_RATE; ++frame) {
            driver.step();
            for (const auto& ball : game.balls()) {
                // The ball's position is relative to its parent, so it is turned into stage
                // coordinates before the radius is taken off.
                highest = std::min(highest, ball->parent()->toStage(ball->position()).y - Game::BALL_RADIUS);
            }
        }
        EXPECT_GE(highest, belowDashboard().y - 1);
        EXPECT_EQ(game.balls().size(), Game::MIN_BALLS - Game::WALL_PICTURES);
    });
}

class ZizAvidaTest : public GameFixture<Game> {
protected:
    ZizAvidaTest() : GameFixture({.game = "ZizAvida"}) { player->startPlay(); }

    /// Still balls, lettered as asked, in that order.
    std::vector<Ptr<LetterBall>> ballsSpelling(const std::vector<std::string>& letters) {
        // Only balls at rest are used, because a later tap aims at the position the ball has at
        // that moment.
        driver.waitUntil([&] { return tappableBalls(game).size() >= letters.size(); });
        std::vector<Ptr<LetterBall>> balls = tappableBalls(game);
        balls.resize(letters.size());
        // Rewriting the letters spares the test from waiting for a lucky draw; the balls keep
        // their places in the pile.
        for (std::size_t i = 0; i < letters.size(); ++i) balls[i]->init(letters[i], Game::ITEM_COLORS[0]);
        return balls;
    }
    void tap(const Ptr<LetterBall>& ball) { driver.tap(ball->position()); }
};

TEST(ZizAvidaDictionary, ReadsOneWordALineWithoutBlanksAndDropsSingleLetters) {
    Random random(7);
    // The inner blank of the first line goes, giving 학교; 나 is a single letter and is dropped; the
    // empty line adds nothing. That leaves 학교, 바다 and 사과, so three.
    const Dictionary words = Dictionary::parse("학 교\r\n나\n\t바다 \n\n사과\n", random);
    EXPECT_EQ(words.size(), 3);
    for (const auto& [word, listed] : std::vector<std::pair<std::string, bool>>{
             {"학교", true}, {"바다", true}, {"사과", true}, {"나", false}, {"학 교", false}}) {
        EXPECT_EQ(words.contains(word), listed) << word;
    }
}

TEST_F(ZizAvidaTest, TheWordListHoldsThousandsOfEverydayNounsAndNothingUnsuitable) {
    const Dictionary& words = game.words();
    EXPECT_GT(words.size(), 5000);
    for (const std::string& word : words.all()) {
        const std::u32string letters = text::codePoints(word);
        ASSERT_GE(letters.size(), 2) << word;
        // The range is Unicode's precomposed Hangul syllables, so a Latin letter, digit or lone
        // jamo fails. ASSERT stops at the first bad word instead of reporting thousands.
        for (const char32_t letter : letters) ASSERT_TRUE(letter >= 0xAC00 && letter <= 0xD7A3) << word;
    }
    for (const std::string word : {"학교", "나무", "사과", "친구", "바다", "강아지", "엄마", "공부", "사랑"})
        EXPECT_TRUE(words.contains(word)) << word;
    for (const std::string word : {"성교", "살인", "마약"}) EXPECT_FALSE(words.contains(word)) << word;
}

TEST_F(ZizAvidaTest, UnselectingOneOfTwoEqualLettersKeepsTheOthersInOrder) {
    const auto balls = ballsSpelling({"가", "나", "가"});
    for (const auto& ball : balls) tap(ball);
    EXPECT_EQ(game.inputText(), "가나가");
    // Tapping a selected ball again unselects that very ball. Removing the first 가 by its letter
    // would leave 나가 instead of 가나.
    tap(balls[2]);
    EXPECT_EQ(game.inputText(), "가나");
    EXPECT_FALSE(balls[2]->selected());
    EXPECT_TRUE(balls[0]->selected());
}

TEST_F(ZizAvidaTest, AWordOfTheListTakesItsBallsAndBringsFivePointsALetter) {
    const auto balls = ballsSpelling({"강", "아", "지"});
    const std::size_t before = game.balls().size();
    for (const auto& ball : balls) tap(ball);
    driver.tap(game.submitButton());
    // Three letters at five points each make 15.
    EXPECT_EQ(activity.score(), 15);
    EXPECT_TRUE(game.selection().empty());
    EXPECT_EQ(game.inputText(), "");
    for (const auto& ball : balls) {
        // The test's own pointers keep the balls alive, so they can still be examined after the
        // game has let them go.
        EXPECT_EQ(ball->body, nullptr);
        EXPECT_EQ(std::ranges::count(game.balls(), ball), 0);
    }
    EXPECT_LE(game.balls().size(), before - balls.size() + 1);  // one may have dropped meanwhile
}

TEST_F(ZizAvidaTest, OkWantsTwoLettersAndARefusedWordIsDroppedHalfASecondLater) {
    const auto balls = ballsSpelling({"뷁", "꿻"});
    tap(balls[0]);
    driver.tap(game.submitButton());
    // Twice the half second a refused word stays, so a selection that survives it shows the lone
    // letter was not handled as a refusal.
    driver.wait(1s);
    EXPECT_EQ(game.selection().size(), 1);

    tap(balls[1]);
    driver.tap(game.submitButton());
    // The two waits straddle the half second: at 0.3 s the word still stands, at 0.6 s it is gone.
    driver.wait(0.3s);
    EXPECT_EQ(game.inputText(), "뷁꿻");
    driver.wait(0.3s);
    EXPECT_TRUE(game.selection().empty());
    EXPECT_FALSE(balls[0]->selected());
    EXPECT_EQ(activity.score(), 0);
}

TEST_F(ZizAvidaTest, EraseDropsTheSelection) {
    const auto balls = ballsSpelling({"바", "다"});
    for (const auto& ball : balls) tap(ball);
    driver.tap(game.clearButton());
    EXPECT_TRUE(game.selection().empty());
    EXPECT_EQ(game.inputText(), "");
    EXPECT_FALSE(balls[1]->selected());
}

TEST_F(ZizAvidaTest, TheBoxHoldsAtMostThirtySevenBallsUntilAWordIsFound) {
    // Long enough for the box to fill up and the dropping to stop.
    driver.wait(15s);
    EXPECT_EQ(game.balls().size(), Game::MIN_BALLS - Game::WALL_PICTURES);
    // On this short screen too the whole pile stays in the box.
    for (const auto& ball : game.balls()) {
        EXPECT_GT(ball->position().x, Game::WALL_THICKNESS);
        EXPECT_LT(ball->position().x, stageRect().width - Game::WALL_THICKNESS);
        EXPECT_LT(ball->position().y, game.floorY());
    }
    const auto balls = ballsSpelling({"나", "무"});
    for (const auto& ball : balls) tap(ball);
    driver.tap(game.submitButton());
    // The word took two balls, and one second is enough for two new ones to bring the count back
    // to full.
    driver.wait(1s);
    EXPECT_EQ(game.balls().size(), Game::MIN_BALLS - Game::WALL_PICTURES);
}

TEST_F(ZizAvidaTest, AtTheTimeOutTheBallsTakeNoTapsButDropOnUntilTheCurtain) {
    // The balls are lettered with one second left, so that the taps after the next wait fall
    // beyond the time-out.
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 200s);
    const auto balls = ballsSpelling({"나", "무"});
    driver.wait(1.1s);
    for (const auto& ball : balls) tap(ball);
    EXPECT_TRUE(game.selection().empty());
    EXPECT_TRUE(game.isPlaying());
}

}  // namespace
}  // namespace velko::zizavida
