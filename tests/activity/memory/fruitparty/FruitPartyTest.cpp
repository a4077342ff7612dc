/*
 * Plays FruitParty by taps and waits, and checks the scoring of sets, the sizes of the trays, the
 * customers' turns and animations, and the title's row of fruits. Unlike a fixture that starts
 * play itself, this one leaves each test to begin, mostly by having the player reach a level and
 * its covered tray. The customer is looked up afresh at each use, as another one comes with the
 * next level.
 */
#include "activity/memory/fruitparty/Game.h"

#include <string>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/common/MatchPlayer.h"
#include "app/view/base/BaseTitle.h"

namespace velko::fruitparty {
namespace {

using testing::ElementsAre;

class FruitPartyTest : public GameFixture<Game> {
protected:
    FruitPartyTest() : GameFixture({.game = "FruitParty"}) {}

    // The size is checked first because the board may still be empty, with no card 0 to ask about.
    // The sounds made on the way are read and dropped, so that a test's next reading holds only
    // its own.
    void reachCoveredTray(int level) {
        player->playUntil([&] { return activity.level() == level; });
        driver.waitUntil(
            [this] { return board.size() > 0 && board.isFaceDown(0) && !tray.card(0).isTweening(); });
        driver.sounds();
    }
    void tap(int type, int nth) { driver.tap(tray.card(cardsOfType(board, type).at(nth)).toStage()); }
    Customer& customer() { return *driver.find<Customer>(); }

    const MatchTable& tray = game.playground();
    const MatchBoard& board = tray.board();
};

// At level 3 a set is three fruits and earns 3 * 10 = 30. The second tap falls on the card already
// open and gives only the beep, so it does not count towards the set. The tap on type 1 while the
// customer eats adds no sound; the same tap selects a card once the customer is idle again.
TEST_F(FruitPartyTest, ASetIsWorthTenALevelAndLocksTheTrayUntilItIsEaten) {
    reachCoveredTray(3);
    const int before = activity.score();
    for (const int nth : {0, 0, 1, 2}) tap(0, nth);
    EXPECT_EQ(activity.score(), before + 30);
    tap(1, 0);
    driver.wait(1s);
    EXPECT_EQ(customer().animation(), "eat");
    EXPECT_THAT(driver.sounds(), ElementsAre("waterdrip", "space_beep_2", "waterdrip", "waterdrip",
                                             "harp_arpeggio", "drink_swallow"));
    driver.wait(0.5s);
    EXPECT_EQ(customer().animation(), "idle");
    tap(1, 0);
    EXPECT_EQ(board.selection().size(), 1);
}

// Two fruits of a kind are open when the third tap turns up another kind. The two right ones are
// covered again along with the wrong one.
TEST_F(FruitPartyTest, AWrongFruitCostsFiveAndSaddensTheCustomerForAMoment) {
    reachCoveredTray(3);
    const int before = activity.score();
    tap(0, 0);
    tap(0, 1);
    tap(1, 0);
    EXPECT_EQ(activity.score(), before - 5);
    EXPECT_EQ(customer().animation(), "fail");
    driver.wait(1.1s);
    EXPECT_EQ(customer().animation(), "idle");
    for (int card = 0; card < board.size(); ++card) EXPECT_TRUE(board.isFaceDown(card));
}

// Each case gives a level, the cards in a set and the kinds of fruit: level 10 has 3 * 4 = 12
// cards, level 11 has 4 * 4 = 16, and level 30 no more. The levels are prepared directly, without
// playing those between. The tallest tray, 636, fits the 656 left under the dashboard.
TEST_F(FruitPartyTest, EveryTrayHasItsSetsAndFitsUnderTheDashboard) {
    struct Case {
        int level, setSize, kinds;
    };
    player->startPlay();
    for (const auto [level, setSize, kinds] :
         {Case{2, 2, 2}, {3, 3, 2}, {6, 2, 3}, {7, 3, 3}, {10, 3, 4}, {11, 4, 4}, {30, 4, 4}}) {
        game.prepare(level);
        driver.wait(0.6s);
        EXPECT_EQ(cardsOfType(board, kinds - 1).size(), setSize) << level;
        EXPECT_EQ(board.size(), setSize * kinds) << level;
        EXPECT_NEAR(tray.height(), kinds == 2 ? 484 : 636, 1e-6) << level;
        EXPECT_TRUE(Rect(0, 64, 1280, 656).contains(tray.stageBounds())) << level;
    }
}

// Five customers come before the game is over. The replay goes on with the sixth, the rabbit,
// instead of starting over, and only then does the raccon return.
TEST_F(FruitPartyTest, CustomersTakeTurnsAcrossAReplay) {
    std::vector<std::string> seen;
    for (int level = 1; level <= 5; ++level) {
        reachCoveredTray(level);
        seen.push_back(customer().id());
    }
    activity.showGameOver();
    player->playToTheEnd();
    player->startPlay();
    for (int level = 1; level <= 2; ++level) {
        reachCoveredTray(level);
        seen.push_back(customer().id());
        EXPECT_EQ(driver.findAll<Customer>().size(), 1);
    }
    EXPECT_THAT(seen, ElementsAre("raccon", "deer", "panda", "hippo", "monkey", "rabbit", "raccon"));
}

// Compares the point each customer gives for its mouth with the middle of its drawn mouth,
// allowing less than 20 between them.
TEST_F(FruitPartyTest, FoodFliesToEveryCustomersMouth) {
    for (const auto& guest : Customer::fromData()) {
        const Node& mouth = guest->bone("mouth");
        EXPECT_LT(distance(guest->mouth(), mouth.boundsIn(*guest).center()), 20) << guest->id();
    }
}

// One round of the sad animation lasts 0.9 s, so 2.8 s holds three full rounds. More would end if
// the hidden game also moved the demo's customer on.
TEST_F(FruitPartyTest, TheDemosCustomerMovesAtItsOwnPaceBesideTheHiddenGame) {
    player->takeTutorial(2);
    driver.waitUntil([this] { return driver.find<Customer>(); });
    int rounds = 0;
    Scope watch;
    watch.listen(customer(), ANIMATION_ENDED, [&] { ++rounds; });
    customer().fail();
    driver.wait(3 * 0.9s + 0.1s);
    EXPECT_EQ(rounds, 3);
}

// The title lines up every fruit in name order at its size in play, each in its share of the whole width,
// standing on the band's edge from the share's left end.
TEST(FruitPartyTitle, EveryFruitStandsOnTheBandsEdgeAtTheLeftOfItsShareOfTheWidth) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "FruitParty", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        const std::vector<std::string> fruits = assets().textureNames("fruit_");
        ASSERT_FALSE(fruits.empty());
        // The share is cut to a whole number: twelve fruits, for instance, would get 106 each, and
        // the third would stand at 212.
        const double share = std::trunc(1280.0 / static_cast<double>(fruits.size()));
        for (std::size_t i = 0; i < fruits.size(); ++i) {
            const std::vector<const Image*> shown = picturesIn(driver, picture, fruits[i]);
            ASSERT_EQ(shown.size(), 1U) << height << " fruit " << i;
            const Image& fruit = *shown.front();
            EXPECT_DOUBLE_EQ(fruit.scaleX(), 1) << height << " fruit " << i;
            const Rect box = fruit.stageBounds();
            EXPECT_EQ(box.at(BOTTOM_LEFT), Point(static_cast<double>(i) * share, height / 4))
                << height << " fruit " << i;
        }
    }
}

}  // namespace
}  // namespace velko::fruitparty
