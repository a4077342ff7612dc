/*
 * Checks the colour-word card game from its deal up to its title. The Board tests deal many boards
 * from a fixed seed and look at the indices alone; the fixture tests tap cards in the running
 * activity and follow score, level and sounds against the clock. They find their cards through
 * cardOf, which waits until the board is in play, because cards turn and vanish between boards and
 * take no pick meanwhile. The title is checked at two screen heights, and a Korean fixture repeats
 * the words and voices.
 */
#include "activity/imagination/colormatch/Game.h"

#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"

namespace velko::colormatch {
namespace {

using testing::ElementsAre;

TEST(ColorMatchBoard, BoardsGrowEveryTwoLevelsAndNoCardKeepsTheWordOrTheCellOfItsIndex) {
    struct Size {
        int cards, matching;
    };
    // Each level maps to its cards and how many of them match, half rounded up: level 7 has five
    // cards, three matching. From level 9 on the size stays at six.
    const std::map<int, Size> sizes{{1, {2, 1}}, {2, {2, 1}},  {3, {3, 2}},  {4, {3, 2}},
                                    {5, {4, 2}}, {6, {4, 2}},  {7, {5, 3}},  {8, {5, 3}},
                                    {9, {6, 3}}, {10, {6, 3}}, {11, {6, 3}}, {25, {6, 3}}};
    Random random(7);
    for (const auto& [level, size] : sizes) {
        std::set<int> firstWords;
        for (int deal = 0; deal < 200; ++deal) {
            const Board board = Board::deal(level, random);
            ASSERT_EQ(std::ssize(board.cards), size.cards) << level;
            std::set<int> words;
            std::set<int> cells;
            for (int i = 0; i < size.cards; ++i) {
                const Board::Card& card = board.cards[i];
                // The matching cards come first in the list, which is why a card's index must not
                // give away its word or its cell.
                EXPECT_EQ(card.matches(), i < size.matching) << level;
                EXPECT_NE(card.word, i);
                EXPECT_NE(card.cell, i);
                words.insert(card.word);
                cells.insert(card.cell);
            }
            // A set drops duplicates, so a full count means that no word and no cell was dealt
            // twice.
            EXPECT_EQ(std::ssize(words), size.cards);
            EXPECT_EQ(std::ssize(cells), size.cards);
            firstWords.insert(board.cards.front().word);
        }
        // The first card cannot have word 0, its own index; over 200 deals every other word must
        // turn up there.
        EXPECT_EQ(firstWords.size(), NO_COLORS - 1) << "all words but black come first";
    }
}

TEST(ColorMatchBoard, TheInksOfOtherCardsAreDrawnFromEveryOtherColour) {
    Random random(3);
    std::set<std::pair<int, int>> seen;
    for (int deal = 0; deal < 2000; ++deal) {
        for (const Board::Card& card : Board::deal(TOP_LEVEL, random).cards) {
            if (!card.matches()) seen.emplace(card.word, card.ink);
        }
    }
    // Each word pairs with every ink but its own, so the full count is that of the ordered pairs
    // of different colours.
    EXPECT_EQ(seen.size(), NO_COLORS * (NO_COLORS - 1));
}

class ColorMatchTest : public GameFixture<Game> {
protected:
    // The options are a parameter so that a derived fixture can change the language and the
    // screen.
    explicit ColorMatchTest(DriverOptions options = {.game = "ColorMatch"})
        : GameFixture(std::move(options)) {}

    /// Waits until the board is in play and a card of that kind can be picked, and returns the nth of them.
    const Card& cardOf(const Game& board, bool matching, int nth = 0) {
        const Card* found = nullptr;
        driver.waitUntil([&] {
            // The count begins again at each look, since cards may become ready or stop being so
            // while the wait goes on.
            int left = nth;
            for (const Card* card : board.cards()) {
                if (card->isCorrect() != matching || !card->takesTouches() || card->isTweening()) continue;
                if (left-- == 0) found = card;
            }
            return board.isPlaying() && found;
        });
        return *found;
    }
    void pick(bool matching) { driver.tap(cardOf(game, matching)); }
    Point bubbleOf(const Card& card) { return card.bubble().stageBounds().center(); }
};

TEST_F(ColorMatchTest, MatchesScoreAndClearTheBoardWhileAWrongCardDealsTheLevelAgain) {
    player->startPlay();
    pick(false);
    driver.waitForText("-5", 0.1s);
    // The penalty is shown in full, but the score does not fall below zero.
    EXPECT_EQ(activity.score(), 0);
    driver.wait(1.1s);
    EXPECT_FALSE(game.cards().front()->visible()) << "the next board is drawn after a second";
    // Clears the sounds so far, so that the instruction heard below belongs to the new deal.
    driver.sounds();
    driver.waitUntil([this] { return game.isPlaying(); }, 1s);
    EXPECT_EQ(activity.level(), 1);
    driver.wait(1.1s);
    EXPECT_THAT(driver.sounds(), testing::Contains("sound_instruction_en")) << "at every first board";

    pick(true);
    driver.waitForText("+2", 0.1s);
    driver.wait(0.3s);
    EXPECT_EQ(activity.level(), 1) << "the clear comes half a second later";
    driver.waitForText("+10", 0.3s);
    // Level 1 has a single matching card: 2 for the pick and 10 for the clear.
    EXPECT_EQ(activity.score(), 12);
    EXPECT_TRUE(driver.sees("LEVEL  1")) << "the new level shows as its board is dealt, two seconds on";
    driver.waitForText("LEVEL  2", 2.1s);

    // Level 2 also has one match, so level 3 begins at 24. Its two matches make 26, then 28 and
    // the clear's 10 make 38.
    player->playUntil([this] { return activity.level() == 3; });
    pick(true);
    driver.waitForText("SCORE  26");
    pick(true);
    driver.waitForText("SCORE  38", 0.6s);
}

TEST_F(ColorMatchTest, ATouchOnTheBubbleSpeaksTheWordAndPicksNothing) {
    player->startPlay();
    const Card& card = cardOf(game, true);
    // Clears the sounds so far, as the next check allows the spoken word and nothing else.
    driver.sounds();
    driver.tap(bubbleOf(card));
    EXPECT_THAT(driver.sounds(), ElementsAre("color_" + std::string(LABELS.at(card.word())) + "_en"));
    EXPECT_EQ(activity.score(), 0);
    EXPECT_TRUE(card.takesTouches());

    // A drag that begins on the body is a pick wherever it ends.
    driver.drag(0.2s, {card.stageBounds().center(), bubbleOf(card) + Point{0, 300}});
    driver.waitForText("SCORE  2", 0.1s);
    // Once the card is picked, its bubble must be silent too.
    driver.tap(bubbleOf(card));
    EXPECT_THAT(driver.sounds(), testing::Not(testing::Contains(testing::StartsWith("color_"))));
}

TEST_F(ColorMatchTest, ABoardClearedJustBeforeTheEndStillCountsAndThePlayEndsOnce) {
    player->startPlay();
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 70s);
    // The pick comes so late that the clear, half a second after it, falls beyond the end of the
    // time.
    driver.wait(0.6s);
    pick(true);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::wait; });
    EXPECT_EQ(activity.score(), 2) << "the board should be waiting for its clear";
    player->playToTheEnd();
    // The extra wait gives a second ending the time to record another score; one entry of 2 + 10
    // must remain.
    driver.wait(5s);
    EXPECT_THAT(recordedScores(), ElementsAre(12));
}

// The demo deals a fresh board at once after a wrong card, while a card found before it is still turning.
TEST_F(ColorMatchTest, AFoundCardThatIsStillVanishingStaysOnTheNextTutorialBoard) {
    player->takeTutorial(2);
    const auto& demo = dynamic_cast<const Game&>(driver.find<BaseInstruction>()->demo());
    driver.tap(cardOf(demo, true));
    driver.wait(0.3s);
    driver.tap(cardOf(demo, false));
    driver.wait(2s);
    // One match and one mistake do not lead on, so the cards checked next are those of the same
    // scene, dealt again.
    ASSERT_EQ(driver.find<BaseInstruction>()->scene(), 2);
    for (const Card* card : demo.cards()) {
        // A vanishing card changes its alpha, scale and rotation; all must be back at rest, or the
        // new board would show a half-gone card.
        EXPECT_TRUE(card->showing() && card->alpha() == 1 && card->scaleX() == 1);
        EXPECT_EQ(card->rotation(), 0);
    }
    driver.tap(cardOf(demo, true));
    driver.tap(cardOf(demo, true));
    driver.waitUntil([this] { return driver.find<BaseInstruction>()->scene() == 3; }, 1s);
}

// The title's four cards, none of them matching, stand at their size in play a quarter of the width apart,
// their middles 64 above the band's edge.
TEST(ColorMatchTitle, FourCardsStandAtTheirOwnSizeAQuarterOfTheWidthApart) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "ColorMatch", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<const Card*> cards;
        for (const Card* card : driver.findAll<Card>())
            if (picture.contains(*card)) cards.push_back(card);
        ASSERT_EQ(cards.size(), 4U) << height;
        // The cards are put in order by their place on the stage, so the loop does not depend on
        // the order in which the search finds them.
        std::ranges::sort(cards, {},
                          [](const Card* card) { return card->parent()->toStage(card->position()).x; });
        for (int i = 0; i < 4; ++i) {
            const Card& card = *cards[i];
            EXPECT_EQ(card.word(), i + 1) << height << " card " << i;
            EXPECT_FALSE(card.isCorrect()) << height << " card " << i;
            EXPECT_DOUBLE_EQ(card.scaleX(), 1) << height << " card " << i;
            // The square that takes its touches.
            const Rect square = Rect::between(card.toStage({}), card.toStage({CARD_SIZE, CARD_SIZE}));
            EXPECT_EQ(square.size(), Size(CARD_SIZE, CARD_SIZE)) << height << " card " << i;
            // The middles stand at 256, 512, 768 and 1024 across, and at 180 - 64 = 116 down on
            // the short screen or 240 - 64 = 176 on the tall one.
            EXPECT_EQ(square.center(), Point(256 * (i + 1), std::floor(height / 4) - 64))
                << height << " card " << i;
        }
    }
}

class ColorMatchKoreanTest : public ColorMatchTest {
protected:
    ColorMatchKoreanTest() : ColorMatchTest({.game = "ColorMatch", .size = {1280, 960}, .lang = "ko-KR"}) {}
};

TEST_F(ColorMatchKoreanTest, WordsAndVoicesAreKorean) {
    player->startPlay();
    const Card& card = cardOf(game, true);
    EXPECT_TRUE(driver.sees(std::string(LABELS_KR.at(card.word()))));
    driver.sounds();
    driver.tap(bubbleOf(card));
    // The voice is still named by the English label; only its ending changes with the language.
    EXPECT_THAT(driver.sounds(), ElementsAre("color_" + std::string(LABELS.at(card.word())) + "_ko"));
    // Cell 7 is the last of the second row: 3 * 320 + 160 = 1120 across. Below the top 65, each
    // row is 447 high at this height, so its middle is at 65 + 447 + 223 = 735.
    EXPECT_EQ(cellCenter(7), Point(1120, 735));
}

}  // namespace
}  // namespace velko::colormatch
