/*
 * Checks the card game in which values are touched in rising or falling order. The first tests
 * draw deals straight from a seeded Random and look at their values, slots and order. The
 * fixture's tests tap cards in the running game, taking the next right value from the front of the
 * game's candidates. The remaining tests start their own driver to check where points, demo and
 * title cards stand on screens of different heights.
 */
#include "Player.h"

#include <set>

#include "activity/GameFixture.h"
#include "app/view/base/BaseInstruction.h"
#include "app/view/base/BaseTitle.h"

namespace velko::lowestvalue {
namespace {

TEST(LowestValueDeal, LevelsCycleThroughKindsAndOrdersWithOneMoreCardEachUpToSix) {
    struct Case {
        int level;
        int cards;
        GameType gameType;
        Sorting sorting;
    };
    // Cards number the level plus 2, at most 6. Odd levels deal digits and even ones syllables,
    // while the order turns every two levels, so the pattern repeats after four: level 13 is like
    // level 1 except for its six cards.
    for (const auto& [level, cards, gameType, sorting] : std::vector<Case>{
             {1, 3, GAMETYPE_DIGIT, SORT_ASC},
             {2, 4, GAMETYPE_CHARACTER, SORT_ASC},
             {3, 5, GAMETYPE_DIGIT, SORT_DES},
             {4, 6, GAMETYPE_CHARACTER, SORT_DES},
             {5, 6, GAMETYPE_DIGIT, SORT_ASC},
             {11, 6, GAMETYPE_DIGIT, SORT_DES},
             {12, 6, GAMETYPE_CHARACTER, SORT_DES},
             {13, 6, GAMETYPE_DIGIT, SORT_ASC},
         }) {
        Random random(level);
        const Deal deal = Deal::draw(level, random);
        EXPECT_EQ(std::ssize(deal.values), cards) << level;
        EXPECT_EQ(std::ssize(deal.slots), cards) << level;
        EXPECT_EQ(deal.gameType, gameType) << level;
        EXPECT_EQ(deal.sorting, sorting) << level;
    }
}

TEST(LowestValueDeal, ValuesAreDistinctAndNoCardKeepsItsPlaceInThePoolOrTheGrid) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Random random(seed);
        // Four levels cover both kinds and each number of cards from 3 to 6.
        for (int level = 1; level <= 4; ++level) {
            const Deal deal = Deal::draw(level, random);
            const int lowest = deal.gameType == GAMETYPE_DIGIT ? -10 : 1;
            const int highest = deal.gameType == GAMETYPE_DIGIT ? 10 : 14;
            std::set<int> seen(deal.values.begin(), deal.values.end());
            EXPECT_EQ(seen.size(), deal.values.size());
            for (int i = 0; i < std::ssize(deal.values); ++i) {
                EXPECT_GE(deal.values[i], lowest);
                EXPECT_LE(deal.values[i], highest);
                // The pool runs upwards from its lowest value, so place i held lowest + i before
                // the shuffle: the first digit dealt may not be -10, the second not -9.
                EXPECT_NE(deal.values[i], lowest + i);
                EXPECT_NE(deal.slots[i], i);
                EXPECT_GE(deal.slots[i], 0);
                EXPECT_LT(deal.slots[i], COLS * ROWS);
            }
        }
    }
}

TEST(LowestValueDeal, NegativeNumbersSortAsNumbers) {
    // Sorted as text, "-2" would come before "-7".
    EXPECT_EQ((Deal{.sorting = SORT_ASC, .values = {3, -2, -7}}.touchingOrder()), (std::vector{-7, -2, 3}));
    EXPECT_EQ((Deal{.sorting = SORT_DES, .values = {3, -2, -7, 10}}.touchingOrder()),
              (std::vector{10, 3, -2, -7}));
}

class LowestValueTest : public GameFixture<Game> {
protected:
    // The play starts here, so each test begins on level 1 while its cards may still be moving;
    // waitForCards() has to come before the first tap.
    LowestValueTest() : GameFixture({.game = "LowestValue"}) { player->startPlay(); }

    void waitForCards() {
        driver.waitUntil([this] {
            // The first condition is needed because none_of() also holds for an empty list, which
            // would end the wait before cards are dealt.
            return !game.candidates().empty() &&
                   std::ranges::none_of(game.cards(), [](const Card* card) { return card->isTweening(); });
        });
    }
    Card& cardOf(int value) const {
        for (Card* card : game.cards()) {
            if (card->value() == value) return *card;
        }
        throw std::logic_error("no such card");
    }
    // Needs at least one candidate left. Any touchable card but the next right one will do, even
    // one whose turn comes later.
    Card& wrongCard() const {
        for (Card* card : game.cards()) {
            if (card->value() != game.candidates().front() && card->touchable()) return *card;
        }
        throw std::logic_error("no wrong card");
    }
};

TEST_F(LowestValueTest, RightTouchesScoreTenEachAndWrongOnesCostFive) {
    waitForCards();
    driver.tap(wrongCard());
    EXPECT_EQ(activity.score(), 0);  // it never drops below 0
    // A copy, since the game's list moves on with each right touch.
    const std::vector<int> order = game.candidates();
    ASSERT_EQ(order.size(), 3u);
    driver.tap(cardOf(order[0]));
    EXPECT_EQ(activity.score(), 10);
    Card& wrong = wrongCard();
    // Keeping the reference makes both taps hit the same card: it stays touchable and costs 5 each
    // time, so 10 falls to 0.
    driver.tap(wrong);
    driver.tap(wrong);
    EXPECT_EQ(activity.score(), 0);
    // A card already taken cannot be touched again.
    driver.wait(2s);
    // The taken card is hidden but still listed among the game's cards, or cardOf() would throw.
    EXPECT_FALSE(cardOf(order[0]).visible());
    driver.tap(cardOf(order[1]));
    driver.tap(cardOf(order[2]));
    // The two last cards bring 10 each on top of 0, and the third right touch ends the level.
    EXPECT_EQ(activity.score(), 20);
    EXPECT_EQ(activity.level(), 2);
    // Between levels touches do nothing.
    driver.wait(1.5s);
    EXPECT_EQ(game.deal().gameType, GAMETYPE_CHARACTER);
    waitForCards();
    EXPECT_EQ(game.cards().size(), 4u);
    EXPECT_EQ(activity.score(), 20);
}

TEST_F(LowestValueTest, SyllablesShowFromTheFirstAndAWrongCardIsSetRightAgainByItsLevel) {
    waitForCards();
    // Loops over a copy, because each tap changes the list of candidates.
    for (const int value : std::vector<int>(game.candidates())) driver.tap(cardOf(value));
    driver.waitUntil([this] { return game.deal().gameType == GAMETYPE_CHARACTER; });
    waitForCards();
    for (const Card* card : game.cards()) {
        EXPECT_GE(card->value(), 1);
        EXPECT_LE(card->value(), 14);
    }
    Card& wrong = wrongCard();
    const std::string label = wrong.label().text();
    driver.tap(wrong);
    // The right touch after the wrong one is what sets the wrong card back to its label.
    driver.tap(cardOf(game.candidates().front()));
    EXPECT_EQ(wrong.label().text(), label);
    EXPECT_TRUE(wrong.touchable());

    // The first syllable stands for 1 and the last for 14.
    wrong.update(1, GAMETYPE_CHARACTER, SORT_DES);
    EXPECT_EQ(wrong.label().text(), "가");
    wrong.update(14, GAMETYPE_CHARACTER, SORT_DES);
    EXPECT_EQ(wrong.label().text(), "하");
    wrong.update(-7);
    EXPECT_EQ(wrong.label().text(), "-7");
}

// The points of a touch float up from its card, and stay on the stage all the way, from the top row too.
TEST(LowestValuePoints, RiseFromTheCardAndStayOnTheStage) {
    for (const double height : {720, 960}) {
        Driver driver({.game = "LowestValue", .size = {1280, height}});
        const auto player = ScriptedPlayer::forRunningGame(driver);
        player->startPlay();
        double top = scaledHeight();
        Driver::Hooked hooked = driver.aroundEachFrame([&](const Action& logic) {
            // The hook wraps the frame, so the game's own step has to be called here; the labels
            // are then read where that step left them.
            logic();
            for (const Text* label : driver.findAll<Text>()) {
                if (label->text() == "+10" || label->text() == "-5")
                    top = std::min(top, label->stageBounds().y);
            }
        });
        player->playFor(20s);
        hooked.drop();
        EXPECT_GE(top, 0) << "at a height of " << height;
        // Shows that points from the upper half were seen at all; without them the check above
        // would prove little.
        EXPECT_LT(top, scaledHeight() / 2.0) << "some rose from the top row";
    }
}

// The tutorial's demo plays at three quarters of its size in the middle of the screen.
TEST(LowestValueTutorial, ItsDemoStandsAtThreeQuartersInTheMiddleOfTheScreen) {
    expectTheDemoPlaced("LowestValue", 0.75, [](double height) {
        // A scale of 0.75 leaves a quarter over, half of it on each side: 160 and 90 units at a
        // height of 720.
        return Point{1280 * 0.125, height * 0.125};
    });
}

// The title's four cards show 1 to 4 at their own size, centred a fifth of the width apart on the band's top
// edge.
TEST(LowestValueTitle, FourCardsOfOneToFourStandCentredOnTheBandsTopEdge) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "LowestValue", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<const Card*> cards;
        for (const Card* card : driver.findAll<Card>())
            if (picture.contains(*card)) cards.push_back(card);
        ASSERT_EQ(cards.size(), 4U) << height;
        // Sorted by value, so the checks do not depend on the order in which the driver finds the
        // cards.
        std::ranges::sort(cards, {}, [](const Card* card) { return card->value(); });
        for (int i = 0; i < 4; ++i) {
            const Card& card = *cards[i];
            EXPECT_EQ(card.value(), i + 1) << height;
            EXPECT_DOUBLE_EQ(card.scaleX(), 1) << height << " card " << i;
            // A card's position counts in its parent's units, so the parent has to turn it into a
            // stage point.
            const Point at = card.parent()->toStage(card.position());
            // 1280 / 5 = 256, which puts the cards at 256, 512, 768 and 1024; the band's top edge
            // lies at 180 or 240.
            EXPECT_NEAR(at.x, 256 * (i + 1), 1e-6) << height << " card " << i;
            EXPECT_NEAR(at.y, std::floor(height / 4), 1e-6) << height << " card " << i;
        }
    }
}

}  // namespace
}  // namespace velko::lowestvalue
