/*
 * Tests the word search at three depths: the bare letter grid built from a seed, the game played
 * through a scripted player and strokes, and the title as drawn at two screen heights. The grid
 * tests construct and deal a grid themselves, so they need no driver. The play tests share a
 * fixture that has already started the play, and they must wait for the board before each stroke
 * that counts. The title tests build a fresh driver per height and judge pieces by their parent,
 * size and place in the drawing list.
 */
#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseDashBoard.h"
#include "text/Utf8.h"

namespace velko::wordsearch {
namespace {

// The grid works on code points, not bytes, so that one letter of any script fills one cell.
std::vector<std::u32string> vocabulary(const std::vector<std::string>& words) {
    std::vector<std::u32string> entries;
    for (const std::string& word : words) entries.push_back(text::codePoints(word));
    return entries;
}

TEST(WordSearchGrid, SevenWordsLieInTheGridAndEveryOtherLetterIsOneOfTheirs) {
    const std::vector<std::string> words{"cat",    "dog",    "owl",   "apple",  "banana", "pencil", "rabbit",
                                         "turtle", "window", "zebra", "monkey", "garden", "rocket", "yellow"};
    // Forty fixed seeds give forty different but repeatable deals, so a failure can be run again
    // with the same seed.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random random(seed);
        WordGrid grid(vocabulary(words), Script::latin, random);
        grid.deal(random);
        ASSERT_EQ(grid.words().size(), 7u);
        EXPECT_EQ(grid.words().front().size(), 3u);
        std::u32string letters;
        // Upper-cased because the grid holds capitals while the words stay in small letters.
        for (const std::u32string& word : grid.words()) letters += upperCase(word);
        for (std::size_t i = 0; i < grid.words().size(); ++i) {
            // The first word is the short one, here cat, dog or owl; the other six need four
            // letters or more.
            EXPECT_GE(grid.words()[i].size(), i == 0 ? 3u : 4u);
            const WordGrid::Placement& placement = grid.placements()[i];
            EXPECT_EQ(grid.spell(placement.from, placement.to), upperCase(grid.words()[i]));
        }
        // The Grid<bool> is a throwaway, made only to walk over every cell of a grid of the same
        // size.
        for (const Cell cell : Grid<bool>(WordGrid::COLS, WordGrid::ROWS).cells()) {
            EXPECT_NE(letters.find(grid.at(cell)), std::u32string::npos);
        }
    }
}

TEST(WordSearchGrid, OnlyStraightStrokesSpellAndAWordIsFoundOnce) {
    Random random(3);
    WordGrid grid(vocabulary({"sun", "moon", "star", "cloud", "rain", "snow", "wind"}), Script::latin,
                  random);
    grid.deal(random);
    // Three strokes that spell nothing: one that never leaves its cell, one that goes two cells
    // one way and one the other, and one that is straight but ends at index 15.
    EXPECT_FALSE(grid.spell({2, 2}, {2, 2}));
    EXPECT_FALSE(grid.spell({0, 0}, {2, 1}));
    EXPECT_FALSE(grid.spell({0, 0}, {15, 0}));
    // A diagonal counts both its ends: (3,3), (4,4) and (5,5) make three letters.
    EXPECT_EQ(grid.spell({3, 3}, {5, 5})->size(), 3u);
    const std::u32string word = grid.words().back();
    EXPECT_TRUE(grid.find(word));
    EXPECT_FALSE(grid.find(word));
}

// A word too long for the grid, or with no room left, gives way to the next instead of being tried for ever.
TEST(WordSearchGrid, AWordThatFitsNowhereGivesWay) {
    Random random(5);
    // Eight words are offered and seven are needed, so once the sixteen-letter one is passed over,
    // all the others have to find room.
    WordGrid grid(vocabulary({"cat", "incomprehensible", "mountains", "rivers", "forest", "meadow", "island",
                              "valley"}),
                  Script::latin, random);
    grid.deal(random);
    EXPECT_EQ(grid.words().size(), 7u);
    EXPECT_EQ(std::ranges::count(grid.words(), text::codePoints("incomprehensible")), 0);
}

class WordSearchTest : public GameFixture<Game> {
protected:
    // The play starts in the constructor, so each test begins with the board on its way but
    // perhaps not ready yet.
    WordSearchTest() : GameFixture({.game = "WordSearch"}) { player->startPlay(); }

    void waitForBoard() {
        // Both conditions are needed: the board must accept strokes, and the word cards must have
        // been dealt.
        driver.waitUntil([this] { return game.board().takesTouches() && !game.cards().empty(); });
    }
};

TEST_F(WordSearchTest, AWordFoundBringsTwentyAndAWrongOrBackwardStrokeCostsFive) {
    waitForBoard();
    // The placement is copied, so the same stroke can be repeated below after its word has been
    // found.
    const WordGrid::Placement word = *hiddenWord(game);
    // Drawn from the last letter to the first. The score is still 0 and cannot go lower, and the
    // 20 that follows shows that no debt was carried over.
    stroke(driver, game, word.to, word.from);
    EXPECT_EQ(activity.score(), 0);
    stroke(driver, game, word.from, word.to);
    EXPECT_EQ(activity.score(), 20);
    EXPECT_EQ(std::ranges::count_if(game.cards(), [](const auto& card) { return card->isFound(); }), 1);
    // A word already found counts as a wrong stroke: 20 - 5 = 15.
    stroke(driver, game, word.from, word.to);
    EXPECT_EQ(activity.score(), 15);
}

TEST_F(WordSearchTest, ACrookedOrShortStrokeChangesNothing) {
    waitForBoard();
    // Neither stroke names a line of letters: the first runs two by one, the second stays in one
    // cell.
    stroke(driver, game, {1, 1}, {3, 2});
    stroke(driver, game, {4, 4}, {4, 4});
    EXPECT_EQ(activity.score(), 0);
    EXPECT_TRUE(game.board().takesTouches());
}

TEST_F(WordSearchTest, TheSeventhWordEndsThePlayWithTheSecondsLeft) {
    waitForBoard();
    // Six words are found here and the seventh below, since the last one also brings the time
    // bonus and must be measured apart.
    for (int i = 0; i < 6; ++i) {
        waitForBoard();
        const auto word = *hiddenWord(game);
        stroke(driver, game, word.from, word.to);
    }
    waitForBoard();
    // Read just before the last stroke, so that the sum below holds only that word's 20 and the
    // seconds left.
    const int before = activity.score();
    const auto word = *hiddenWord(game);
    stroke(driver, game, word.from, word.to);
    // One more frame lets the end of the play be worked out before the score is compared. With 40
    // seconds left, the last word would bring 20 + 40 = 60.
    driver.step();
    EXPECT_EQ(activity.score(), before + 20 + activity.remainedTime());
    EXPECT_FALSE(game.board().takesTouches());
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 10s);
}

// The title spells the game's name on paper tiles under a half-transparent black shade, at nine tenths,
// centred, standing on the quarter line; the board of letters behind it shows none under the name, and all of
// its pieces lie behind the name's.
TEST(WordSearchTitle, TheNameStandsCentredOnTheQuarterLineInFrontOfTheLetterBoard) {
    // The font size is what tells the name's letters from the board's in the list of texts.
    constexpr double NAME_SIZE = 100;
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "WordSearch", .size = {1280, height}});
        const std::vector<Text*> texts = titlePieces<Text>(driver);
        std::string name;
        // Starts past the end and drops to the index of the name's first letter; if no letter has
        // that size, the name stays empty and the ASSERT stops the test before the index is used.
        std::size_t first = texts.size();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i]->style().size != NAME_SIZE) continue;
            name += texts[i]->text();
            first = std::min(first, i);
        }
        ASSERT_EQ(name, "ZIZIRIVURI") << height;
        const Node& row = *texts[first]->parent();
        const Rect drawn = row.stageBounds();
        EXPECT_DOUBLE_EQ(row.scaleX(), 0.9) << height;
        // The quarter line is at 180 on the 720 screen and at 240 on the 960 one.
        EXPECT_NEAR(drawn.bottom(), std::floor(height / 4), 1) << height;
        EXPECT_NEAR(drawn.center().x, 640, 1) << height;
        // Each letter's tile lies under a half-transparent black shade of its own size.
        const std::vector<Quad*> quads = titlePieces<Quad>(driver);
        for (std::size_t i = first; i < texts.size(); ++i) {
            if (texts[i]->parent() != &row) continue;
            const Rect letter = texts[i]->stageBounds();
            // The tile and its shade share a parent and a box, so the search passes over the plain
            // white quad and takes the one that is coloured.
            const auto shade = std::ranges::find_if(quads, [&](const Quad* quad) {
                return quad->parent() == &row && quad->corners() != Corners::all({WHITE}) &&
                       quad->stageBounds() == letter;
            });
            ASSERT_NE(shade, quads.end()) << height << ": " << texts[i]->text();
            EXPECT_EQ((*shade)->corners(), Corners::all({BLACK})) << height << ": " << texts[i]->text();
            EXPECT_DOUBLE_EQ((*shade)->alpha(), 0.5) << height << ": " << texts[i]->text();
        }
        std::size_t boardLetters = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // A text that is not in the name's row belongs to the board. It must come earlier in
            // the list, which is to say behind, and must not reach under the row's box.
            if (texts[i]->parent() == &row) continue;
            ++boardLetters;
            EXPECT_LT(i, first) << height << ": " << texts[i]->text() << " is drawn over the name";
            EXPECT_FALSE(texts[i]->stageBounds().intersects(drawn))
                << height << ": " << texts[i]->text() << " shows under the name";
        }
        // Without a letter on the board the loop above would check nothing and still pass.
        EXPECT_GT(boardLetters, 0U) << height;
    }
}

// The board behind the name is in the screen's language: Latin letters on an English screen, Hangul syllables
// on a Korean one, as the play's board is, at both heights.
TEST(WordSearchTitle, TheLetterBoardIsInTheScreensLanguage) {
    // Only whole syllables count as Hangul, so a lone consonant or vowel fails, as does a small
    // letter on the Latin side.
    const auto hangul = [](char32_t letter) { return letter >= U'\uAC00' && letter <= U'\uD7A3'; };
    const auto latin = [](char32_t letter) { return letter >= U'A' && letter <= U'Z'; };
    for (const bool korean : {false, true}) {
        for (const double height : {720.0, 960.0}) {
            SCOPED_TRACE(testing::Message() << (korean ? "ko-KR " : "en-US ") << height);
            Driver driver({.game = "WordSearch", .size = {1280, height}, .lang = korean ? "ko-KR" : "en-US"});
            const std::vector<Rect> board = titleDrawings(driver, "tile_marble");
            ASSERT_EQ(board.size(), 1U);
            std::size_t letters = 0;
            for (const Text* text : titlePieces<Text>(driver)) {
                // Leaves out the name's letters by their size and any text that does not lie
                // wholly on the marble board.
                if (text->style().size == 100 || !board.front().contains(text->stageBounds())) continue;
                // Counted in code points, since one Hangul syllable takes three bytes in UTF-8.
                const std::u32string letter = text::codePoints(text->text());
                ASSERT_EQ(letter.size(), 1U) << text->text();
                EXPECT_TRUE(korean ? hangul(letter.front()) : latin(letter.front())) << text->text();
                ++letters;
            }
            EXPECT_GE(letters, 10U);
        }
    }
}

// The board lies framed on a desk; the things on the desk stand whole in the strip beside the board, clear of
// the back control, and nothing of the title takes a touch. On a short screen, where the name stands close
// under the board, one thing lies at each end of the board's row, wholly above the name, and the desk
// beside the name stays bare.
TEST(WordSearchTitle, TheDesksThingsStandBesideTheBoardClearOfTheBackControl) {
    struct Case {
        double height;
        std::vector<std::string_view> things;
        bool clearOfTheName;
    };
    // The short screen has its own pair of pictures for the strip; the last field says whether
    // they must also end above the name.
    const std::vector<Case> cases{{720, {"title_strip_pencil", "title_strip_magnifier"}, true},
                                  {960, {"title_pencils", "title_magnifier"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Driver driver({.game = "WordSearch", .size = {1280, c.height}});
        const std::vector<Rect> board = titleDrawings(driver, "tile_marble");
        ASSERT_EQ(board.size(), 1U);
        const std::vector<Rect> name = titleDrawings(driver, "letter_paper");
        ASSERT_FALSE(name.empty());
        for (const std::string_view thing : c.things) {
            const std::vector<Rect> boxes = titleDrawings(driver, thing);
            ASSERT_EQ(boxes.size(), 1U) << thing;
            EXPECT_FALSE(boxes.front().intersects(board.front())) << thing;
            EXPECT_FALSE(boxes.front().intersects(BaseDashBoard::backControlBox())) << thing;
            EXPECT_TRUE(titleQuarter().contains(boxes.front())) << thing;
            if (!c.clearOfTheName) continue;
            // The thing's lower edge is held against the top of every paper tile, so the highest
            // tile decides.
            for (const Rect& tile : name) EXPECT_LE(boxes.front().bottom(), tile.y) << thing;
        }
        // The tall screen's pictures must not be drawn as well, or the desk beside the name would
        // not be bare.
        if (c.clearOfTheName) {
            for (const std::string_view gone : {"title_pencils", "title_magnifier"})
                EXPECT_TRUE(titleDrawings(driver, gone).empty()) << gone;
        }
        for (const Node* piece : titlePieces<Node>(driver)) EXPECT_FALSE(piece->takesTouches());
    }
}

}  // namespace
}  // namespace velko::wordsearch
