/*
 * Checks the word-swapping game in two layers. The plain tests deal boards and spell small ones by
 * hand, then swap letters on a Letters object with no game running; the fixture tests drive the
 * whole activity through a scripted player and read its score, clock and sounds. Found words,
 * locked tiles and allowed targets come from Letters in both layers, so a broken rule there fails
 * the plain tests first. Random gets a fixed seed wherever a test makes its own.
 */
#include <algorithm>
#include <pugixml.hpp>

#include "Player.h"
#include "activity/GameFixture.h"
#include "engine/assets/DataError.h"
#include "engine/ui/Button.h"
#include "text/Utf8.h"

namespace velko::zudavozi {
namespace {

using testing::ElementsAre;

/// Six rows of ten letters.
Grid<char32_t> gridOf(const std::vector<std::u32string>& rows) {
    // Both lookups use at(), so a board spelt with too few rows or letters throws instead of
    // reading past its end.
    Grid<char32_t> grid(COLS, ROWS);
    for (int row = 0; row < ROWS; ++row) {
        for (int col = 0; col < COLS; ++col) grid[{col, row}] = rows.at(row).at(col);
    }
    return grid;
}

// A word's index here is the bar number that Found reports: "cat" is 0 and "sun" is 2. The
// hand-made boards are padded with "x", which also ends "box", but they hold no "b" or "o", so the
// padding cannot complete that word.
const std::vector<std::u32string> SEVEN{U"cat", U"dog", U"sun", U"hat", U"pen", U"cup", U"box"};

TEST(ZudavoziLetters, TheBoardHoldsSixtyLettersWithEveryLetterOfTheWords) {
    // The three lists differ in how much room they leave: seven words of three letters need 21
    // tiles and leave 39 fillers, while seven equal words of seven letters need 49 and leave 11.
    Random random(4);
    const std::vector<std::vector<std::u32string>> boards{
        SEVEN,
        std::vector<std::u32string>(7, U"가나다라마바사"),
        {U"고양이", U"무당벌레", U"아이스크림", U"강아지", U"크리스마스트리", U"개구리", U"토끼풀"}};
    for (const auto& words : boards) {
        for (int deal = 0; deal < 20; ++deal) {
            const Grid<char32_t> coords = fillCoords(words, random);
            std::u32string all(coords.begin(), coords.end());
            ASSERT_EQ(all.size(), 60U);
            for (const std::u32string& word : words) {
                for (const char32_t letter : word) {
                    const auto taken = all.find(letter);
                    ASSERT_NE(taken, std::u32string::npos);
                    // Each letter is struck off once it is used, so a letter that several words
                    // share must lie on as many tiles as they need together.
                    all.erase(taken, 1);
                }
            }
            // What remains are the fillers, and these too must be letters of the dealt words.
            for (const char32_t filler : all) {
                ASSERT_TRUE(std::any_of(words.begin(), words.end(), [filler](const std::u32string& word) {
                    return word.find(filler) != std::u32string::npos;
                }));
            }
        }
    }
}

TEST(ZudavoziLetters, TheWordsAreReadFromTheSecondVocabularyAndGoRound) {
    // The list mixes the cases on purpose: a space inside a word, spaces round the commas, a
    // second words element, a word of two letters and one of eleven.
    pugi::xml_document document;
    document.load_string(
        "<data><vocabulary><words>apple</words></vocabulary>"
        "<vocabulary><words> 고 양이, 토끼,강아지 , "
        "아이스크림케이크입니다</words><words>무당벌레</words></vocabulary></data>");
    Random random(3);
    const std::vector<std::u32string> words = readWords(document.child("data"), random);
    // The inner space is gone from the first word, the two-letter word is dropped and the
    // eleven-letter one is kept. The set puts the shuffled words in a fixed order for the
    // comparison.
    EXPECT_THAT(std::set<std::u32string>(words.begin(), words.end()),
                testing::ElementsAre(U"강아지", U"고양이", U"무당벌레", U"아이스크림케이크입니다"));
    Ring<std::u32string> ring(words);
    // Four words must fill seven bars, so the ring goes round and repeats some. The eleven-letter
    // word is passed over here, not when the list is read.
    const std::vector<std::u32string> seven = makeWords(ring);
    EXPECT_EQ(seven.size(), 7U);
    for (const std::u32string& word : seven) EXPECT_LE(word.size(), 7U);

    // One word is too short and the other too long to be dealt, so the list has nothing to offer
    // and reading it must throw.
    document.load_string(
        "<data><vocabulary/><vocabulary><words>토끼, 아이스크림케이크입니다</words></vocabulary></data>");
    EXPECT_THROW(readWords(document.child("data"), random), DataError);
}

TEST(ZudavoziLetters, ASwapInsideAWordTakesItOnceAndLocksItsTiles) {
    Letters letters(SEVEN, gridOf({U"actxxxxxxx", U"xxxxxxxxxx", U"xxxxxxxxxx", U"xxxxxxxxxx", U"xxxxxxxxxx",
                                   U"xxxxxxxxxx"}));
    // "act" becomes "cat". The third tile was not part of the swap, yet it belongs to the word and
    // is locked with the rest.
    EXPECT_THAT(letters.swap({0, 0}, {1, 0}), ElementsAre(Found{0, {{0, 0}, {1, 0}, {2, 0}}}));
    EXPECT_FALSE(letters.isStanding(0));
    EXPECT_TRUE(letters.isLocked({2, 0}));
    // No target is given for a locked neighbour, a locked start, or a step beyond the right or the
    // top edge; the last check shows a free neighbour.
    EXPECT_EQ(letters.target({3, 0}, Direction::left), std::nullopt);
    EXPECT_EQ(letters.target({2, 0}, Direction::right), std::nullopt);
    EXPECT_EQ(letters.target({9, 5}, Direction::right), std::nullopt);
    EXPECT_EQ(letters.target({4, 0}, Direction::up), std::nullopt);
    EXPECT_EQ(letters.target({4, 0}, Direction::down), (Cell{4, 1}));
}

TEST(ZudavoziLetters, ASwapCanCompleteTwoWordsOneThroughEachCell) {
    // The "u" goes down into "s_n" and the "t" that comes up ends "ca_".
    Letters letters(SEVEN, gridOf({U"xcauxxxxxx", U"xxstnxxxxx", U"xxxxxxxxxx", U"xxxxxxxxxx", U"xxxxxxxxxx",
                                   U"xxxxxxxxxx"}));
    // ElementsAre also fixes the order: "cat", completed at the first cell of the swap, comes
    // before "sun", completed at the second.
    EXPECT_THAT(letters.swap({3, 0}, {3, 1}),
                ElementsAre(Found{0, {{1, 0}, {2, 0}, {3, 0}}}, Found{2, {{2, 1}, {3, 1}, {4, 1}}}));
    for (const Cell cell : {Cell{1, 0}, Cell{3, 0}, Cell{2, 1}, Cell{4, 1}})
        EXPECT_TRUE(letters.isLocked(cell));
    EXPECT_FALSE(letters.isLocked({0, 0}));
}

TEST(ZudavoziLetters, WordsReadOnlyLeftToRightOrDownAndEqualWordsNeedTwoPlacements) {
    const std::vector<std::u32string> words{U"cat", U"cat", U"dog", U"sun", U"hat", U"pen", U"cup"};
    Letters letters(words, gridOf({U"tacxxxxxxx", U"xxxxxxxxxx", U"xxxxxxxxxx", U"xxxxxxxxxx", U"xxxxxxxxxx",
                                   U"xxxxxxxxxx"}));
    EXPECT_TRUE(letters.swap({0, 0}, {0, 1}).empty());  // "xac" and, reversed, nothing
    Letters twice(words, gridOf({U"actxxxxxxx", U"xxxxxxxxxx", U"xxxxxxxxxx", U"xxxxxxxxxx", U"xxxxxxxxxx",
                                 U"xxxxxxxxxx"}));
    // One placement takes one bar, the first that holds the word; the equal word in bar 1 still
    // has to be formed elsewhere.
    EXPECT_THAT(twice.swap({0, 0}, {1, 0}), ElementsAre(Found{0, {{0, 0}, {1, 0}, {2, 0}}}));
    EXPECT_TRUE(twice.isStanding(1));
    EXPECT_FALSE(twice.isSolved());
}

class ZudavoziTest : public GameFixture<Game> {
protected:
    ZudavoziTest() : GameFixture({.game = "Zudavozi"}) {}
};

// Locked words may wall the last ones off, so not every board can be finished; but a good player finds
// enough of them on every board for three stars, and finishes most.
TEST_F(ZudavoziTest, BoardsDealtFromTheShippedListYieldThreeStarsWellWithinTheTime) {
    Random random(21);
    // The ring outlives the loop, so successive boards go on through the shipped list instead of
    // beginning it again.
    Ring<std::u32string> words(readWords(dataXML(), random));
    int mostSwaps = 0;
    int finished = 0;
    constexpr int BOARDS = 30;
    for (int board = 0; board < BOARDS; ++board) {
        const std::vector<std::u32string> seven = makeWords(words);
        Letters letters(seven, fillCoords(seven, random));
        planner::Planner planner;
        int swaps = 0;
        int points = 0;
        // The limit of 200 ends a board on which the planner keeps swapping without finishing.
        // Having no move at all also ends it, as locked tiles can make the rest unreachable.
        while (!letters.isSolved() && swaps < 200) {
            const std::optional<Move> move = planner.nextMove(letters);
            if (!move) break;
            // value() throws if the planner proposes a move that the board's own rules refuse.
            for (const Found& found :
                 letters.swap(move->from, letters.target(move->from, move->direction).value())) {
                points += 10 * static_cast<int>(seven.at(found.bar).size());
            }
            ++swaps;
        }
        // At ten points a letter, 130 points are thirteen letters, such as three words of three
        // and one of four.
        EXPECT_GE(points, 130) << "board " << board;
        if (letters.isSolved()) ++finished;
        mostSwaps = std::max(mostSwaps, swaps);
    }
    // A swap takes 0.5 s and the player waits 0.6 s: three minutes hold about 160.
    EXPECT_LT(mostSwaps, 120);
    EXPECT_GE(finished, BOARDS / 2);
    std::cout << "boards finished: " << finished << " of " << BOARDS << "; most swaps: " << mostSwaps << "\n";
}

TEST_F(ZudavoziTest, EveryWordFoundPaysTenALetterAndTheLastOneBringsTheSecondsLeft) {
    player->startPlay();
    int letters = 0;
    std::vector<int> scores;
    const Task heard = game.listen(game, UPDATE_SCORE, [&](const LevelResult& step) {
        // The step's score counts the letters of the found word, not points, so the sum is
        // multiplied by ten below.
        letters += *step.score;
        scores.push_back(*step.score);
    });
    player->playUntil([this] { return activity.state() != BaseActivity::State::gamePlay; });
    ASSERT_EQ(scores.size(), 7U) << "the planner did not find all seven";
    const int left = activity.remainedTime();
    EXPECT_GT(left, 0);
    // The clock must stand still once the last word is found, or the bonus would depend on when it
    // is read.
    driver.wait(1.5s);
    EXPECT_EQ(activity.remainedTime(), left);
    // Seven words of three letters with 40 seconds left would give 210 + 100 + 40 = 350.
    EXPECT_EQ(activity.score(), 10 * letters + 100 + left);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(10 * letters + 100 + left));
}

TEST_F(ZudavoziTest, ATouchOnALockedTileOrASwipeOffTheBoardMovesNothing) {
    player->startPlay();
    // A word has to be found first, since tiles lock only then; the board must also be taking
    // swipes again, or the next swipe would be ignored rather than refused.
    player->playUntil([this] { return game.wordBars().size() < NO_WORDS; });
    driver.waitUntil([this] { return game.board().takesSwipes(); });
    Cell locked{};
    // The empty grid serves only to list the cells; the last locked one is kept.
    for (const Cell cell : Grid<char>(COLS, ROWS).cells()) {
        if (game.letters().isLocked(cell)) locked = cell;
    }
    const Grid<char32_t> before = [this] {
        Grid<char32_t> grid(COLS, ROWS);
        for (const Cell cell : grid.cells()) grid[cell] = game.letters().at(cell);
        return grid;
    }();
    const auto centre = [this](Cell cell) {
        return game.board().block(cell).toStage({BLOCK_SIZE / 2, BLOCK_SIZE / 2});
    };
    // Reading the sounds also clears them, so a beep heard below comes from the swipe just made.
    driver.sounds();
    driver.swipe(centre(locked), Direction::right);
    driver.wait(0.7s);
    EXPECT_THAT(driver.sounds(), testing::Contains("space_beep_3"));
    EXPECT_EQ(game.board().selected(), nullptr);
    // The swipe must fail at the edge and not because its tile is locked, so the opposite corner
    // stands in when the top right one is taken.
    Cell corner{9, 0};
    if (game.letters().isLocked(corner)) corner = {0, 5};
    driver.swipe(centre(corner), corner.col == 9 ? Direction::right : Direction::down);
    driver.wait(0.7s);
    EXPECT_THAT(driver.sounds(), testing::Contains("space_beep_3"));
    for (const Cell cell : before.cells()) ASSERT_EQ(game.letters().at(cell), before[cell]);
    EXPECT_TRUE(game.board().takesSwipes());
}

TEST_F(ZudavoziTest, TheTimeRunningOutWithWordsLeftEndsThePlayWithoutABonus) {
    int letters = 0;
    const Task heard =
        game.listen(game, UPDATE_SCORE, [&](const LevelResult& step) { letters += *step.score; });
    player->playFor(3s);
    // The wait outlasts the three minutes of play; the player makes no more moves after its first
    // three seconds.
    driver.waitUntil([this] { return activity.state() != BaseActivity::State::gamePlay; }, 200s);
    EXPECT_EQ(activity.remainedTime(), 0);
    ASSERT_GT(game.wordBars().size(), 0U);
    player->playToTheEnd();
    // Without the last word there is neither the 100 nor the seconds, but a low score is raised to
    // PATIENCE_SCORE.
    EXPECT_THAT(recordedScores(), ElementsAre(std::max(BaseActivity::PATIENCE_SCORE, 10 * letters)));
}

class ZudavoziTutorialTest : public GameFixture<Game> {
protected:
    ZudavoziTutorialTest() : GameFixture({.game = "Zudavozi"}) {}
};

TEST_F(ZudavoziTutorialTest, ThreeWordsOpenTheNextArrowAndTheLastSceneDealsAFreshBoard) {
    // The demo is looked up before the last scene and read after it, so the full set of bars shows
    // that the same demo was dealt anew.
    player->takeTutorial(2);
    const Game& demo = *driver.find<Game>();
    const BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    player->takeTutorial(3);
    EXPECT_EQ(tutorial.scene(), 3);
    EXPECT_EQ(demo.wordBars().size(), static_cast<std::size_t>(NO_WORDS));
}

}  // namespace
}  // namespace velko::zudavozi
