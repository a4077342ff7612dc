/*
 * Checks the word game from its rules up to whole plays: word length, word list and jumbling are
 * tested alone, then rounds, time-out, replay, tutorial and title through a driver. In play a test
 * waits until a word rolls and taps are taken, then pairs each holder with a loose stone. A row in
 * the right order ends the word and earns points, a word that rolls away costs some, and while
 * time is left another follows. Tests copy the word before they act on it, since the board moves
 * on to the next.
 */
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/DataError.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "text/Utf8.h"

namespace velko::ziraduvezuzado {
namespace {

using testing::ElementsAre;

TEST(ZiradUvEzuzadoWords, TheLevelFixesTheLength) {
    // The length does not simply grow with the level: level 5 has five letters, 6 and 9 have four,
    // 10 has five and 11 four again.
    const std::vector<std::pair<int, int>> lengths{{1, 3}, {4, 3},  {5, 5},  {6, 4},
                                                   {9, 4}, {10, 5}, {11, 4}, {15, 5}};
    for (const auto& [level, length] : lengths) EXPECT_EQ(wordLengthFor(level), length) << "level " << level;
}

TEST(ZiradUvEzuzadoWords, OnlyWordsOfThreeToFiveLettersThatCanBeJumbledAreKept) {
    Random random(1);
    // The list mixes both kinds of line end with blank lines and a space inside a word. "토끼" is
    // too short with two letters and "스파게티면요리" too long with seven.
    WordLists lists("사 과\n바나나\r\n하하하\n고양이\n토끼\n무당벌레\n아이스크림\n스파게티면요리\n\n",
                    random);
    EXPECT_EQ(lists.count(3),
              2U);  // "사과" has two letters once its space goes, and "하하하" cannot be jumbled
    EXPECT_EQ(lists.count(4), 1U);
    EXPECT_EQ(lists.count(5), 1U);
    // next takes a level where count takes a length: level 5 calls for five letters, level 6 for
    // four.
    EXPECT_EQ(lists.next(5), U"아이스크림");
    EXPECT_EQ(lists.next(6), U"무당벌레");
}

TEST(ZiradUvEzuzadoWords, AWordComesBackOnlyWhenAllOfItsLengthHaveBeenPlayed) {
    Random random(5);
    WordLists lists("고양이\n강아지\n병아리\n원숭이\n", random);
    std::vector<std::u32string> round;
    // Four draws use up the four words of three letters.
    for (int i = 0; i < 4; ++i) round.push_back(lists.next(1));
    EXPECT_EQ(std::set<std::u32string>(round.begin(), round.end()).size(), 4U);
    // Eight more draws go round twice in the order of the first round: i = 5 must give round[1].
    // Level 2 shares the three-letter words with level 1, so the change of level does not upset
    // the order.
    for (int i = 0; i < 8; ++i) ASSERT_EQ(lists.next(2), round[i % 4]);
}

TEST(ZiradUvEzuzadoWords, ALengthWithoutWordsTakesTheNearestOneAndAnEmptyListFailsAtLoad) {
    Random random(2);
    WordLists lists("고양이\n아이스크림\n", random);
    EXPECT_EQ(lists.next(6), U"고양이");  // four letters wanted: three is as near as five, and comes first
    EXPECT_EQ(lists.next(5), U"아이스크림");
    WordLists longOnly("아이스크림\n", random);
    // Level 1 wants three letters, but the nearest length that has a word is five.
    EXPECT_EQ(longOnly.next(1), U"아이스크림");
    // "하하하" cannot be jumbled and "토끼" is too short, so no word is left and the constructor
    // throws.
    EXPECT_THROW(WordLists("하하하\n토끼\n\n", random), DataError);
}

TEST(ZiradUvEzuzadoWords, AJumbledWordNeverReadsAsItselfEvenWithARepeatedLetter) {
    Random random(9);
    // Three of the words repeat a letter, where swapping two equal letters would leave the word as
    // it was; the last has no repeat.
    for (const std::u32string word : {U"바나나", U"토마토", U"abab", U"가로등"}) {
        for (int deal = 0; deal < 100; ++deal) {
            const std::u32string letters = scramble(word, random);
            ASSERT_NE(letters, word);
            ASSERT_TRUE(std::is_permutation(letters.begin(), letters.end(), word.begin()));
        }
    }
}

class ZiradUvEzuzadoTest : public GameFixture<Game> {
protected:
    ZiradUvEzuzadoTest() : GameFixture({.game = "ZiradUvEzuzado"}) {}

    const PlayGround& board() const { return game.playground(); }
    // Waits for a rolling word that takes taps and whose first holder has come to rest. The order
    // of the checks matters: between words there may be no holders, and front() is reached only
    // once a word rolls.
    void waitForWord() {
        driver.waitUntil([this] {
            return board().isRolling() && board().takesTaps() && !board().holders().front()->isTweening();
        });
    }
    // Loose means lying on the board and not on a holder. A stone passed as other is left out,
    // which tells two stones of the same letter apart.
    const LetterStone& looseStone(char32_t letter, const LetterStone* other = nullptr) const {
        for (const Ptr<LetterStone>& stone : board().stones()) {
            if (stone->letter() == letter && stone->parent() == &board() && stone.get() != other)
                return *stone;
        }
        throw DriveError("no such stone");
    }
    /// Holder first, then its letter: each placement stands at once.
    void spell() {
        // A copy, because the loop still reads it after the last tap has completed the word.
        const std::u32string word = board().word();
        for (std::size_t i = 0; i < word.size(); ++i) {
            const Holder& holder = *board().holders()[i];
            // The last holders of a long word start beyond the right edge, so this waits until the
            // right rim is in sight. The holders of a three-letter word pass at once.
            driver.waitUntil([&holder] { return holder.toStage({HOLDER_RADIUS, 0}).x <= stageRect().width; });
            driver.tap(holder);
            driver.tap(looseStone(word[i]));
        }
    }
};

TEST_F(ZiradUvEzuzadoTest, TheShippedListHasEverydayWordsOfEveryLength) {
    const WordLists& lists = sharedByActivity<WordLists>();
    // These are lower bounds, so the list can grow without a change here.
    EXPECT_GE(lists.count(3), 100U);
    EXPECT_GE(lists.count(4), 50U);
    EXPECT_GE(lists.count(5), 20U);
}

TEST_F(ZiradUvEzuzadoTest, ASpelledWordEarnsTwentyAndLongerWordsFollow) {
    player->startPlay();
    std::vector<std::size_t> lengths;
    for (int word = 0; word < 6; ++word) {
        waitForWord();
        lengths.push_back(board().word().size());
        spell();
        // Waiting for the roll to stop keeps the next waitForWord from being met by the word just
        // spelled.
        driver.waitUntil([this] { return !board().isRolling(); }, 1s);
    }
    // These are levels 1 to 6, as each spelled word raises the level by one; level 5 brings the
    // first five letters.
    EXPECT_THAT(lengths, ElementsAre(3, 3, 3, 3, 5, 4));
    driver.waitForText("SCORE  120", 1s);
    EXPECT_EQ(activity.level(), 7);
}

TEST_F(ZiradUvEzuzadoTest, ALostWordCostsFiveAtMostAndTheNextWordOfTheSameLevelFollows) {
    player->startPlay();
    waitForWord();
    const std::u32string lost = board().word();
    const Seconds start = engineTime();
    driver.waitUntil([this] { return !board().isRolling(); }, 70s);
    const Seconds rolled = engineTime() - start;
    // 1793 / 30 is about 59.8 s, well within the limit of 70 s above.
    EXPECT_NEAR(rolled / 1s, 1793 / 30.0, 0.2);
    EXPECT_TRUE(board().holders().empty());
    driver.waitForText("-5", 1s);
    // The loss is shown in full, but the score is held at zero.
    EXPECT_EQ(activity.score(), 0);
    waitForWord();
    EXPECT_EQ(activity.level(), 1);
    EXPECT_NE(board().word(), lost);
    EXPECT_EQ(board().word().size(), 3U);

    spell();
    waitForWord();
    driver.waitUntil([this] { return !board().isRolling(); }, 70s);
    driver.wait(1s);
    // 20 for the spelled word less 5 for the lost one; only the spelled one raised the level.
    EXPECT_EQ(activity.score(), 15);
    EXPECT_EQ(activity.level(), 2);
}

// A long word's row starts where a short word's does, its last two holders beyond the right edge, and rolls
// in at the same speed.
TEST_F(ZiradUvEzuzadoTest, ALongWordsLastHoldersRollInFromBeyondTheRightEdge) {
    player->startPlay();
    // Four spelled words lead to level 5, the first with five letters.
    for (int word = 0; word < 4; ++word) {
        waitForWord();
        spell();
        driver.waitUntil([this] { return !board().isRolling(); }, 1s);
    }
    waitForWord();
    ASSERT_EQ(board().word().size(), 5U);
    const auto& holders = board().holders();
    // It has rolled a few frames since.
    EXPECT_NEAR(holders.front()->x(), PlayGround::FIRST_HOLDER_X, 8);
    for (std::size_t i = 0; i < holders.size(); ++i) {
        // The holders stand rim to rim, two radii from middle to middle, so holder 3 lies six
        // radii from the first.
        EXPECT_DOUBLE_EQ(holders[i]->x() - holders.front()->x(), 2 * HOLDER_RADIUS * static_cast<double>(i));
        EXPECT_EQ(holders[i]->toStage({HOLDER_RADIUS, 0}).x > stageRect().width, i >= 3) << "holder " << i;
    }
    const Seconds start = engineTime();
    driver.waitUntil([&] { return holders.back()->toStage({HOLDER_RADIUS, 0}).x <= stageRect().width; }, 70s);
    EXPECT_TRUE(board().isRolling()) << "the last holder came into sight only as the word was lost";
    driver.waitUntil([this] { return !board().isRolling(); }, 70s);
    // The start was taken before the wait for the last holder, so this is the whole roll, as long
    // as that of a three-letter word.
    EXPECT_NEAR((engineTime() - start) / 1s, 1793 / 30.0, 0.2);
}

TEST_F(ZiradUvEzuzadoTest, TapsWaitWhileAPlacementOnAHolderSettles) {
    player->startPlay();
    waitForWord();
    const std::u32string word = board().word();
    const Holder& first = *board().holders()[0];
    const LetterStone& wrong = looseStone(word[1]);
    driver.tap(wrong);
    EXPECT_EQ(board().selectedStone(), &wrong);
    driver.tap(first);
    // The holder has its stone at once; only the next taps have to wait until the placement
    // settles.
    EXPECT_EQ(first.stone(), &wrong);
    EXPECT_FALSE(board().takesTaps());
    driver.tap(looseStone(word[0]));  // in the short window: it lands nowhere
    EXPECT_EQ(first.stone(), &wrong);
    driver.wait(0.35s);
    EXPECT_TRUE(board().takesTaps());
    // Nothing stays selected after a placement, so the next tap begins a new pair.
    EXPECT_EQ(board().selectedStone(), nullptr);
    EXPECT_EQ(board().selectedHolder(), nullptr);

    // A holder that carries a stone sends it back when the next one comes.
    const LetterStone& right = looseStone(word[0]);
    // Called only to clear the sounds heard so far, so that the check below hears what the next
    // two taps play.
    driver.sounds();
    driver.tap(right);
    driver.tap(first);
    EXPECT_THAT(driver.sounds(), testing::Contains("waterdrip"));
    EXPECT_EQ(first.stone(), &right);
    driver.wait(0.35s);
    EXPECT_EQ(wrong.parent(), &board());
    // The stone sent back lies on the board again, exactly where it started.
    EXPECT_EQ(wrong.position(), wrong.start());
    EXPECT_FALSE(board().takesTaps());  // a stone went back: the test waits 0.5 s
    // Brings the wait to 0.35 + 0.2 = 0.55 s, just past the longer window.
    driver.wait(0.2s);
    EXPECT_TRUE(board().takesTaps());
}

TEST_F(ZiradUvEzuzadoTest, AFullRowInTheWrongOrderRollsOnSilently) {
    player->startPlay();
    waitForWord();
    const std::u32string word = board().word();
    // Moves every letter one place along. This could equal the word only if all three letters were
    // the same, and the list keeps no such word.
    const std::u32string wrongOrder = {word[1], word[2], word[0]};
    ASSERT_NE(wrongOrder, word);
    driver.sounds();
    for (int i = 0; i < 3; ++i) {
        // The stone is found before its holder is tapped, while the board is at rest between two
        // placements.
        const LetterStone& stone = looseStone(wrongOrder[i]);
        driver.tap(*board().holders()[i]);
        driver.tap(stone);
    }
    driver.wait(1s);
    // A full row in the wrong order is no end: the word keeps rolling, with no sound and no
    // points.
    EXPECT_TRUE(board().isRolling());
    EXPECT_TRUE(driver.sounds().empty());
    EXPECT_EQ(activity.score(), 0);
}

// The third word of a play left alone is still rolling when the time runs out.
TEST_F(ZiradUvEzuzadoTest, AWordSpelledAsTheTimeRunsOutStillCountsAndNoWordFollows) {
    player->startPlay();
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 200s);
    ASSERT_TRUE(board().isRolling());
    // The clock has just come to its last second, so the time runs out about 1 s from here.
    const Seconds lastSecond = engineTime();
    const std::u32string word = board().word();
    // Places all letters but the last, each with the holder first, so that no settling time comes
    // between them.
    for (std::size_t i = 0; i + 1 < word.size(); ++i) {
        driver.tap(*board().holders()[i]);
        driver.tap(looseStone(word[i]));
    }
    // The last letter goes stone first, so that its test comes 0.3 s later, after the time has run out.
    driver.waitUntil([lastSecond] { return engineTime() >= lastSecond + 0.8s; });
    // Tapped 0.8 s into the last second, the letter is tested at about 1.1 s, just after the time
    // is up.
    driver.tap(looseStone(word.back()));
    driver.tap(*board().holders().back());
    driver.waitUntil([this] { return activity.state() != BaseActivity::State::gamePlay; }, 1s);
    // The play is over, but the full row still stands untested and has earned nothing yet.
    EXPECT_EQ(board().holders().size(), word.size());
    EXPECT_EQ(activity.score(), 0);
    driver.wait(1s);
    // The late test still counts the word, and as the holders stay away no other has been dealt.
    EXPECT_EQ(activity.score(), 20);
    EXPECT_TRUE(board().holders().empty());
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(20));
}

TEST_F(ZiradUvEzuzadoTest, AReplayDealsAFreshWordThatStaysOnTheTrails) {
    player->startPlay();
    waitForWord();
    const std::u32string first = board().word();
    // The first word is left unspelled, so the replay starts from a board that was still in use.
    player->playToTheEnd();
    player->startPlay();
    driver.wait(2s);
    EXPECT_EQ(activity.level(), 1);
    ASSERT_EQ(board().holders().size(), 3U);
    EXPECT_NE(board().word(), first);
    // No stone may still sit on a holder of the last play or be partly faded.
    for (const Ptr<LetterStone>& stone : board().stones()) {
        EXPECT_EQ(stone->parent(), &board());
        EXPECT_EQ(stone->alpha(), 1);
    }
    for (const Ptr<Holder>& holder : board().holders()) EXPECT_EQ(holder->parent(), &board());
    waitForWord();
    spell();
    // A word that can be spelled and earns its points shows that the replay's board works, not
    // only that it looks right.
    driver.waitForText("+20", 1.5s);
}

class ZiradUvEzuzadoTutorialTest : public GameFixture<Game> {
protected:
    ZiradUvEzuzadoTutorialTest() : GameFixture({.game = "ZiradUvEzuzado"}) {}
};

TEST_F(ZiradUvEzuzadoTutorialTest, ALostDemoWordIsDealtAgainUntilOneIsSpelled) {
    player->takeTutorial(2);
    const Game& demo = *driver.find<Game>();
    const BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    driver.waitUntil([&demo] { return demo.playground().isRolling(); });
    const std::u32string lost = demo.playground().word();
    driver.waitUntil([&demo] { return !demo.playground().isRolling(); }, 70s);
    // The next word must come within 2 s, without a tap.
    driver.waitUntil([&demo] { return demo.playground().isRolling(); }, 2s);
    EXPECT_NE(demo.playground().word(), lost);
    EXPECT_EQ(demo.playground().word().size(), 3U);
    EXPECT_EQ(tutorial.scene(), 2);
    // A lost word does not lead on: the scene stays and the arrow is hidden until a word is
    // spelled.
    EXPECT_FALSE(tutorial.nextArrow().visible());
    player->takeTutorial();
    EXPECT_EQ(tutorial.scene(), 3);
}

// The title's six holders stand at their play's size, a stone and a half apart from x 480, half a stone
// above the strip's lower edge, and carry the letters of "secret"; the mask lies at half its size, as far
// from the left as it is wide, on the same edge. At either height.
TEST(ZiradUvEzuzadoTitle, TheHoldersCarrySecretAtTheirOwnSizeOnTheStripsEdge) {
    const std::u32string word = U"secret";
    inTitleAtEachHeight("ZiradUvEzuzado", [&](Driver& driver, double height) {
        const BaseTitle& title = *driver.find<BaseTitle>();
        // The strip is the upper quarter of the screen: 180 high at 720 and 240 at 960.
        const double bottom = height / 4;
        std::vector<const Holder*> holders;
        for (const Holder* holder : driver.findAll<Holder>()) {
            if (title.picture().contains(*holder)) holders.push_back(holder);
        }
        // The checks below pair holders with letters by index, so the count must match, and the
        // order in which the driver finds them must run from left to right.
        ASSERT_EQ(holders.size(), word.size());
        for (std::size_t i = 0; i < word.size(); ++i) {
            const Holder& holder = *holders[i];
            EXPECT_DOUBLE_EQ(holder.scaleX(), 1) << i;
            EXPECT_DOUBLE_EQ(holder.scaleY(), 1) << i;
            // With the first at 480 a stone measures 96, so holder 2 stands at 8 * 96 = 768.
            EXPECT_DOUBLE_EQ(holder.x(), (5 + 1.5 * static_cast<double>(i)) * STONE_SIZE) << i;
            EXPECT_DOUBLE_EQ(holder.y(), bottom - STONE_SIZE / 2) << i;
            ASSERT_NE(holder.stone(), nullptr) << i;
            EXPECT_EQ(holder.stone()->letter(), word[i]) << i;
        }
        const Image* mask = pictureIn(driver, title.picture(), "mayan_mask");
        ASSERT_NE(mask, nullptr);
        EXPECT_DOUBLE_EQ(mask->scaleX(), 0.5);
        EXPECT_DOUBLE_EQ(mask->x(), mask->width());
        EXPECT_DOUBLE_EQ(mask->y() + mask->height(), bottom);
    });
}

}  // namespace
}  // namespace velko::ziraduvezuzado
