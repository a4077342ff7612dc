/*
 * Tests Make13 from its rules up to its pictures. The rules tests drive a Solitaire directly,
 * where a card is known by its index in the deal: the pyramid's come first, from the top down, and
 * the stock's follow. The fixture's tests tap the running game and compare what its Pyramid shows
 * with the Solitaire behind it. The rest measure the tutorial's demo and the table at more than
 * one screen height.
 */
#include "activity/attention/make13/Game.h"

#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/PlayBackdrop.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/PixelBuffer.h"

namespace velko::make13 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The first three values make a pyramid of two rows.
Solitaire smallDeal(const std::vector<int>& values) {
    std::vector<Face> order;
    // Values may repeat, since a card is told by its index and not by its face. Of six values, 0
    // is the top, 1 and 2 lie over it, and 3 to 5 are the stock with 3 on top.
    for (const int value : values) order.push_back({Suit::heart, value});
    return {order, 2};
}

TEST(Make13Rules, EveryDealUsesTheWholeDeckAndCanBeCleared) {
    // The fixed seed gives the same twenty deals on every run.
    Random random(1);
    for (int round = 0; round < 20; ++round) {
        Solitaire solitaire(shuffleDeck(random), ROWS);
        std::set<std::pair<Suit, int>> distinct;
        for (const auto [suit, value] : solitaire.faces()) distinct.emplace(suit, value);
        // A card dealt twice would leave the set short of 52.
        ASSERT_EQ(distinct.size(), 52);

        // The bound ends a deal that cannot be cleared, which then fails below instead of looping
        // forever.
        for (int turn = 0; turn < 1000 && !solitaire.isPyramidEmpty(); ++turn) {
            const std::vector<int> cards = safeRemoval(solitaire);
            if (cards.empty()) solitaire.turnStock();
            for (const int card : cards) solitaire.touch(card);
        }
        EXPECT_TRUE(solitaire.isPyramidEmpty());
    }
}

TEST(Make13Rules, OnlyFreeCardsThatMake13Leave) {
    // The top is a king under the 6 and the 2; the stock holds a king over a 7 over an 11.
    Solitaire solitaire = smallDeal({13, 6, 2, 13, 7, 11});
    EXPECT_THAT(solitaire.touch(0), IsEmpty()) << "a covered king";
    // 6 and 2 make 8, so neither leaves and the selection is dropped.
    solitaire.touch(1);
    EXPECT_THAT(solitaire.touch(2), IsEmpty());
    EXPECT_FALSE(solitaire.selected()) << "after a wrong pair";

    solitaire.touch(1);
    // The 7 would make 13 with the selected 6, but the stock's king still covers it. Once the king
    // has left by itself, the same touch takes both.
    EXPECT_THAT(solitaire.touch(4), IsEmpty()) << "a card under the stock's top";
    EXPECT_THAT(solitaire.touch(3), ElementsAre(3));
    EXPECT_THAT(solitaire.touch(4), ElementsAre(1, 4)) << "the king left the selection alone";
    EXPECT_FALSE(solitaire.isFree(0)) << "one card still lies over it";
}

TEST(Make13Rules, TheWasteComesBackInOrderAndABuriedCardIsDeselected) {
    Solitaire solitaire = smallDeal({1, 1, 1, 6, 7, 8});
    const std::vector<int> stock = solitaire.stock();
    solitaire.touch(3);
    // The three stock cards need three turns to reach the waste, and a fourth brings them back.
    // Card 3 stays selected after the first turn, as the waste's top, and loses the selection when
    // card 4 lands on it.
    solitaire.turnStock();
    EXPECT_EQ(solitaire.selected(), 3) << "it is the top of the waste now";
    solitaire.turnStock();
    EXPECT_FALSE(solitaire.selected());

    solitaire.turnStock();
    solitaire.touch(5);
    // This fourth turn puts the selected 8 back at the bottom of the stock.
    solitaire.turnStock();
    EXPECT_FALSE(solitaire.selected());
    EXPECT_EQ(solitaire.stock(), stock);
}

class Make13Test : public GameFixture<Game> {
protected:
    Make13Test() : GameFixture({.game = "Make13"}) { player->startPlay(); }

    // Bound before the constructor's body starts the play, so it follows the game only as long as
    // the pyramid keeps this same Solitaire.
    const Solitaire& solitaire = game.pyramid().solitaire();
};

TEST_F(Make13Test, TheTopCardOfEachPileLiesOnTopThroughTwoPasses) {
    driver.wait(1.2s);
    // A pass is 25 presses: 24 turn the stock over and one brings the waste back. After 50 the
    // stock must be full again.
    for (int press = 0; press < 50; ++press) {
        driver.tap(game.dealButton());
        driver.waitUntil([this] { return game.pyramid().takesTouches(); });
        // The list copies both piles before the taps; a pile's top card is at its back.
        for (const auto& pile : {solitaire.stock(), solitaire.waste()}) {
            if (pile.empty()) continue;
            // The second tap keeps the first from leaving a card selected, which could pair with
            // the other pile's top, as a 6 with a 7, and leave the game.
            for (int twice = 0; twice < 2; ++twice)
                ASSERT_NO_THROW(driver.tap(game.pyramid().card(pile.back())));
        }
    }
    EXPECT_EQ(solitaire.stock().size(), 24);
}

TEST_F(Make13Test, ThePyramidsCardsAreShadedWhileCoveredThroughAWholeDeal) {
    driver.wait(1.2s);
    // What the pictures show, to be held against covered(), which asks the rules.
    const auto shaded = [this] {
        std::vector<int> cards;
        for (int card = 0; card < solitaire.pyramidSize(); ++card)
            if (game.pyramid().card(card).isCovered()) cards.push_back(card);
        return cards;
    };
    const auto covered = [this] {
        std::vector<int> cards;
        for (int card = 0; card < solitaire.pyramidSize(); ++card)
            if (solitaire.isInPyramid(card) && !solitaire.isFree(card)) cards.push_back(card);
        return cards;
    };
    // Of the 28 cards outside the stock, the 7 of the lowest row are free.
    EXPECT_EQ(shaded().size(), 21);
    int looks = 0;
    // The condition does the checking: it is asked again as the play goes on, so shading that lags
    // behind the rules fails at the turn where it happens.
    player->playUntil([&] {
        ++looks;
        EXPECT_EQ(shaded(), covered()) << "after " << looks << " turns";
        return solitaire.isPyramidEmpty();
    });
    EXPECT_THAT(shaded(), IsEmpty());
}

TEST_F(Make13Test, APyramidEmptiedInTheLastSecondStillCounts) {
    // The top is free only when the whole pyramid below it has gone. The second condition makes
    // sure that it can be removed at once, without turning the stock.
    const auto onlyTheTopIsLeft = [this] { return solitaire.isFree(0) && !safeRemoval(solitaire).empty(); };
    player->playUntil(onlyTheTopIsLeft);
    const int before = activity.score();
    driver.waitForText("TIME  1", 300s);
    driver.wait(0.5s);
    for (const int card : safeRemoval(solitaire)) driver.tap(game.pyramid().card(card));
    player->playToTheEnd();
    // The score was read before the wait, so the 105 points come from the removal made in the last
    // second.
    EXPECT_THAT(recordedScores(), ElementsAre(before + 5 + 100));
}

// The tutorial's pyramid has its top 64 below the top of the screen, and the stock stands centred across the
// screen with its lower edge on the foot of the demo's area, 128 above the bottom of the screen less the 64.
TEST(Make13Tutorial, ThePyramidsTopLiesAt64AndTheStockOnTheFootOfTheDemosArea) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "Make13", .size = {1280, height}});
        ScriptedPlayer::forRunningGame(driver)->takeTutorial(1);
        const Node& demo = driver.find<BaseInstruction>()->demo();
        // The search covers the whole running app, so only pyramids inside the demo count.
        std::vector<const Pyramid*> pyramids;
        for (const Pyramid* pyramid : driver.findAll<Pyramid>())
            if (demo.contains(*pyramid)) pyramids.push_back(pyramid);
        ASSERT_EQ(pyramids.size(), 1U) << height;
        const Pyramid& pyramid = *pyramids.front();
        EXPECT_NEAR(pyramid.parent()->toStage(pyramid.position()).y, 64, 1e-6) << height;
        int stocked = 0;
        for (const Card* card : driver.findAll<Card>()) {
            if (!pyramid.contains(*card)) continue;
            ++stocked;
            const Point corner = card->parent()->toStage(card->position());
            // The foot lies at 656 on a screen 720 high and at 896 on one 960 high.
            EXPECT_NEAR(corner.y + CARD_HEIGHT, 64 + (height - 128), 1e-6) << height;
            EXPECT_NEAR(corner.x + CARD_WIDTH / 2, 640, 1e-6) << height;
        }
        // All nine cards still lie on the stock's place here, those meant for the pyramid
        // included.
        EXPECT_EQ(stocked, 9) << height;
    }
}

// The pyramid lies on the table, a green cloth darkening to its rim over the whole screen at three quarters'
// strength, through which the indigo paper, repeated over the screen under the veil, shows.
TEST(Make13Play, LiesOnTheGreenClothOverTheIndigoPaper) {
    inPlayAtEachHeight<Game>("Make13", [](Driver& /*driver*/, Game& game, double /*height*/) {
        expectRunningPlayBackdrop({.texture = "paper", .fit = Fit::tiled, .tint = 0x6369C7});
        // The cloth must stay the game's first child; the cast gives null if another kind of node
        // comes first.
        const auto* cloth = dynamic_cast<const Image*>(game.children().front().get());
        ASSERT_NE(cloth, nullptr);
        EXPECT_TRUE(cloth->texture() == texture("table"));
        EXPECT_EQ(cloth->stageBounds(), stageRect());
    });
}

// The table's cloth is green in its middle and darkens to black at its rim, the middle of each edge
// included, both at three quarters' strength.
TEST(Make13Play, TheClothIsGreenInTheMiddleAndBlackAtTheRim) {
    Driver driver({.game = "Make13"});
    const PixelBuffer cloth(texture("table"));
    const int w = cloth.width();
    const int h = cloth.height();
    // Compares red, green and blue one by one, each within 8: for 0x009900 a green of 145 to 161
    // passes.
    const auto expectShade = [&cloth](int x, int y, Color color) {
        const Shade shade = cloth.get(x, y);
        EXPECT_NEAR(shade.alpha, 0.75, 0.02) << x << ", " << y;
        for (const int shift : {16, 8, 0}) {
            EXPECT_NEAR((shade.color >> shift) & 0xFF, (color >> shift) & 0xFF, 8) << x << ", " << y;
        }
    };
    expectShade(w / 2, h / 2, 0x009900);
    // The last column and row are w - 1 and h - 1; the final pair is a corner.
    for (const auto& [x, y] : {std::pair{w / 2, 0}, {w / 2, h - 1}, {0, h / 2}, {w - 1, h / 2}, {0, 0}}) {
        expectShade(x, y, BLACK);
    }
}

// The table shows its near rail at every height, whole on the screen and clear of every card, so that a
// short screen does not cut the table off under the stock.
TEST(Make13Play, TheTablesNearRailStandsWholeUnderTheCards) {
    inPlayAtEachHeight<Game>("Make13", [](Driver& driver, Game& game, double height) {
        std::vector<Rect> rails;
        for (const Image* image : driver.findAll<Image>()) {
            if (game.contains(*image) && image->texture() == texture("rim_foot")) {
                rails.push_back(image->stageBounds());
            }
        }
        ASSERT_EQ(rails.size(), 1U);
        const Rect rail = rails.front();
        EXPECT_LE(rail.bottom(), height + 1e-6);
        // Counted so that the test cannot pass with no card visible.
        int cards = 0;
        for (const Card* card : driver.findAll<Card>()) {
            if (!game.contains(*card) || !card->visible()) continue;
            ++cards;
            // At least 10 units stay free between a card's foot and the rail; the 1e-6 only
            // absorbs rounding.
            EXPECT_LE(card->stageBounds().bottom() + 10, rail.y + 1e-6);
        }
        EXPECT_GT(cards, 0);
    });
}

}  // namespace
}  // namespace velko::make13
