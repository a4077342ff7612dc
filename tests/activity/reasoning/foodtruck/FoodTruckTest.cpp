/*
 * Plays FoodTruck through a driver and a scripted player, and checks its order cycle, pay, levels,
 * time-outs, pictures and layout. The serving tests share one path: wait until the truck takes a
 * serve, tap a food that does or does not match the order, let engine time pass, then read the
 * score, the coins or the customer. A tap before the truck is ready counts for nothing, so the
 * helpers wait for that state first. The layout and title tests stand outside the fixture because
 * they run at more than one screen height.
 */
#include <algorithm>
#include "activity/reasoning/foodtruck/Game.h"

#include "activity/DashboardBoxes.h"
#include "activity/GameFixture.h"
#include "activity/TintedPaper.h"
#include "app/view/base/BaseTitle.h"

namespace velko::foodtruck {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

using Food = PlayGround::Food;

class FoodTruckTest : public GameFixture<Game> {
protected:
    FoodTruckTest() : GameFixture({.game = "FoodTruck"}) {}

    // Starts a play only when none is under way, so it can be called before every serve, and again
    // after a game over, where it begins a replay.
    void reachOrder() {
        if (activity.state() != BaseActivity::State::gamePlay) player->startPlay();
        driver.waitUntil([this] { return truck.awaitsServe(); });
    }
    // Needs a current order, since currFood() is dereferenced. With right false it gives the first
    // food on the menu that was not ordered.
    const Food& menuFood(bool right) const {
        for (const Food& food : truck.candidates())
            if ((food.id == truck.currFood()->id) == right) return food;
        // Reached only if the menu has no match; throwing ends the test here instead of returning
        // a reference to nothing.
        throw std::logic_error("no such food on the menu");
    }
    // Returns right after the tap, while the food is still on its way, so a caller can look at the
    // customer being served or time what follows.
    void serve(bool right) {
        reachOrder();
        driver.tap(*menuFood(right).image);
    }
    /// Serves, and waits until the order is done with: at once after a wrong serve the next is taken.
    void serveOnce(bool right) {
        reachOrder();
        // Copied before the tap, because the current food is gone or replaced by the time the wait
        // compares it. The wait relies on two orders in a row naming different foods.
        const std::string ordered = truck.currFood()->id;
        driver.tap(*menuFood(right).image);
        driver.waitUntil([&] { return !truck.currFood() || truck.currFood()->id != ordered; });
    }
    std::vector<std::string> ids(const std::vector<Food>& foods) const {
        std::vector<std::string> names;
        for (const Food& food : foods) names.push_back(food.id);
        return names;
    }

    // Bound once, after the fixture base that provides game has been built, and read through every
    // level and replay of a test.
    const PlayGround& truck = game.playground();
};

TEST_F(FoodTruckTest, TheMenuHoldsTheOrderOnceAndOrdersFollowTheShuffledList) {
    reachOrder();
    const std::vector<std::string> turn = ids(truck.foods());
    ASSERT_EQ(turn.size(), 8);
    // Orders 1 and 4 are served right and the other four wrong. Two right serves stay short of the
    // five that win a level, so the kind of food and its list hold for the whole loop.
    for (int order = 0; order < 6; ++order) {
        reachOrder();
        const std::vector<std::string> menu = ids(truck.candidates());
        EXPECT_EQ(truck.currFood()->id, turn[order % turn.size()]) << order;
        EXPECT_EQ(std::ranges::count(menu, truck.currFood()->id), 1) << order;
        EXPECT_THAT(menu, testing::UnorderedElementsAreArray(turn)) << order;
        EXPECT_THAT(menu, Each(StartsWith(truck.target() + "_"))) << order;
        EXPECT_EQ(truck.order().food(), truck.currFood()->image->texture()) << order;
        // Right or wrong, the next order is the next food in turn.
        serveOnce(order % 3 == 1);
    }
}

// An order brings the menu at once, the customer a second later and the bubble a second after that, which
// is in after one more. A right serve leaves the counter free five seconds on: the food's flight, the eating,
// the coin's second, the menu and the customer going. So a serve is taken every eight seconds.
TEST_F(FoodTruckTest, OrdersAndRightServesKeepTheirBeat) {
    // Measures from the moment it is called, so calls made one after another time neighbouring
    // stretches with no gap between them.
    const auto secondsUntil = [this](const std::function<bool()>& happened) {
        const Seconds from = engineTime();
        driver.waitUntil(happened, 20s);
        return (engineTime() - from).count();
    };
    // Each beat below is allowed two of these, about 0.067 seconds, either way.
    constexpr double FRAME = 1.0 / 30;
    reachOrder();
    // Three right serves do not win a level, so no level change disturbs the beat.
    for (int order = 0; order < 3; ++order) {
        driver.tap(*menuFood(true).image);
        const Seconds served = engineTime();
        const auto since = [&served] { return (engineTime() - served).count(); };
        driver.waitUntil([this] { return !truck.currCustomer(); });
        EXPECT_NEAR(since(), 5, 2 * FRAME) << "the counter is free, order " << order;
        EXPECT_NEAR(secondsUntil([this] { return truck.currCustomer(); }), 1, 2 * FRAME) << order;
        EXPECT_NEAR(secondsUntil([this] { return truck.order().alpha() > 0; }), 1, 2 * FRAME) << order;
        EXPECT_NEAR(secondsUntil([this] { return truck.awaitsServe(); }), 1, 2 * FRAME) << order;
        // Counted from the tap and not from the last beat: 5 + 1 + 1 + 1 = 8. Small delays that
        // each pass above would still fail here if they added up.
        EXPECT_NEAR(since(), 8, 2 * FRAME) << "the next serve is taken, order " << order;
    }
}

// A wrong serve brings the next order as soon as the food has sprung back to the menu, a second after the
// serve; the menu that flies in takes the place of the one that was flying off.
TEST_F(FoodTruckTest, AWrongServeBringsTheNextOrderAsSoonAsTheFoodIsBack) {
    constexpr double FRAME = 1.0 / 30;
    reachOrder();
    for (int order = 0; order < 3; ++order) {
        const std::string ordered = truck.currFood()->id;
        driver.tap(*menuFood(false).image);
        const Seconds served = engineTime();
        driver.sounds();
        // The food is checked for null first, since there may be no current order between the two.
        driver.waitUntil([&] { return truck.currFood() && truck.currFood()->id != ordered; }, 5s);
        EXPECT_NEAR((engineTime() - served).count(), 1, 2 * FRAME) << "the next order, order " << order;
        EXPECT_THAT(driver.sounds(), testing::Contains("fast_gliss_up"))
            << "the menu's shuffle, order " << order;
        driver.waitUntil([this] { return truck.awaitsServe(); }, 5s);
        // One second for the food to spring back, then three for the new order's customer and
        // bubble: 1 + 3 = 4 seconds after the tap.
        EXPECT_NEAR((engineTime() - served).count(), 4, 2 * FRAME) << "the next serve, order " << order;
    }
}

TEST_F(FoodTruckTest, ARightServePaysTenAndACoinAndAWrongOneCostsTwoDownToZero) {
    // One serve with what is expected 0.55 seconds after it. The score has changed by then, but
    // coins leaves out the coin this serve earns, which is looked for two seconds later.
    struct Step {
        bool right;
        int score, coins;
        std::string_view customerDoes;
    };
    // The score runs 0, 10, 8, 18: the first wrong serve finds nothing to take, the second takes 2
    // from 10. Starting with a wrong one is what tests the floor at zero.
    for (const auto& [right, score, coins, customerDoes] :
         {Step{false, 0, 0, "fail"}, {true, 10, 0, "eat"}, {false, 8, 1, "fail"}, {true, 18, 1, "eat"}}) {
        serve(right);
        // Taken straight after the tap to hold on to the customer who was served. After a wrong
        // serve the next one arrives about two seconds on, before the last check at 2.55 seconds,
        // so asking the truck again could give someone else.
        const Customer& customer = *truck.currCustomer();
        driver.wait(0.55s);
        EXPECT_EQ(activity.score(), score);
        EXPECT_EQ(truck.coinsPaid(), coins);
        EXPECT_EQ(customer.animation(), customerDoes);
        driver.wait(2s);
        EXPECT_EQ(truck.coinsPaid(), coins + (right ? 1 : 0));
        EXPECT_EQ(customer.animation(), "idle");
    }
}

TEST_F(FoodTruckTest, FiveRightServesWinALevelAndEachLevelBringsTheNextKind) {
    std::vector<std::string> kinds;
    int left = -1;
    Scope watch;
    // The time left is noted as the level completes, because the clock is emptied later and could
    // no longer tell what bonus was due.
    watch.listen(game, LEVEL_COMPLETE, [&] { left = activity.remainedTime(); });
    for (int level = 1; level <= 3; ++level) {
        reachOrder();
        EXPECT_EQ(activity.level(), level);
        kinds.push_back(truck.target());
        // A wrong serve in each level shows that it neither counts towards the five nor stops the
        // level from being won.
        serve(false);
        for (int coin = 1; coin <= 5; ++coin) serve(true);
        // Waits for the fifth coin and an empty counter, so the score read next holds all the
        // serves but not yet the level's 50.
        driver.waitUntil([this] { return truck.coinsPaid() == 5 && !truck.currCustomer(); });
        const int before = activity.score();
        driver.wait(1.05s);
        if (level < 3) {
            EXPECT_EQ(activity.score(), before + 50) << level;
            continue;
        }
        // The seconds left come at once, and the clock empties with their label a second later.
        EXPECT_EQ(activity.score(), before + 50 + left);
        driver.wait(1s);
        EXPECT_EQ(activity.remainedTime(), 0);
        EXPECT_EQ(activity.level(), 3);
    }
    // Sorting comes first because unique finds only neighbouring duplicates. It then returns an
    // empty tail, beginning at the end, exactly when all three kinds differ.
    std::ranges::sort(kinds);
    EXPECT_EQ(std::ranges::unique(kinds).begin(), kinds.end());
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(activity.score()));
}

TEST_F(FoodTruckTest, AfterATimeOutAReplayWaitsForTheOrderAndLosesNoCustomer) {
    reachOrder();
    const std::string firstKind = truck.target();
    std::vector<std::string> customers{truck.currCustomer()->id()};
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 200s);
    player->startPlay();
    driver.waitUntil([this] { return game.isPlaying(); });
    // The kinds go on in turn from play to play.
    EXPECT_NE(truck.target(), firstKind);
    // One second in, the menu already has its order but the bubble is not yet in, so the tap below
    // comes too early and must neither score nor pay.
    driver.wait(1s);
    EXPECT_FALSE(truck.awaitsServe());
    driver.tap(*menuFood(true).image);
    driver.waitUntil([this] { return truck.awaitsServe(); }, 3s);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(truck.coinsPaid(), 0);
    // Wrong serves keep the replay at its first level while six orders go by, one customer each.
    for (int order = 0; order < 6; ++order) {
        reachOrder();
        customers.push_back(truck.currCustomer()->id());
        serveOnce(false);
    }
    // The first entry belongs to the play that timed out and is dropped. The six left must be six
    // different customers, so none was skipped when the early tap was ignored.
    std::vector<std::string> replayed(customers.begin() + 1, customers.end());
    std::ranges::sort(replayed);
    EXPECT_THAT(replayed, ElementsAre("deer", "hippo", "monkey", "panda", "rabbit", "raccon"));
}

TEST_F(FoodTruckTest, AServeUnderWayAtTheTimeOutScoresOnceAndLeavesNothingForTheReplay) {
    reachOrder();
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 200s);
    // Puts the tap about 0.2 seconds before the clock runs out, so the food is still in flight at
    // zero and its ten points arrive afterwards.
    driver.wait(0.8s);
    driver.tap(*menuFood(true).image);
    driver.waitUntil([this] { return activity.remainedTime() == 0; });
    EXPECT_EQ(activity.score(), 0);
    driver.wait(0.5s);
    EXPECT_EQ(activity.score(), 10);
    player->playToTheEnd();
    // A single entry of 10 shows that the late points were in the score before it was recorded,
    // and that it was recorded once.
    EXPECT_THAT(recordedScores(), ElementsAre(10));
    player->startPlay();
    EXPECT_EQ(truck.coinsPaid(), 0);
    EXPECT_EQ(driver.findAll<Customer>().size(), 0);
    // Long enough for the replay's first order to be ready, about three seconds, so anything left
    // over from the old play would have shown up as points or a second customer.
    driver.wait(3.5s);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(driver.findAll<Customer>().size(), 1);
}

TEST_F(FoodTruckTest, APressShrinksTheFoodAndLiftingTheFingerAnywhereServesIt) {
    reachOrder();
    const Food& food = menuFood(true);
    driver.down(food.image->stageBounds().center());
    EXPECT_DOUBLE_EQ(food.image->scaleX(), 0.8);
    EXPECT_TRUE(truck.awaitsServe());
    // The finger leaves the food before it lifts, so the serve must follow from the press and not
    // from where the finger ends.
    driver.move({100, 650});
    driver.up();
    EXPECT_DOUBLE_EQ(food.image->scaleX(), 1);
    EXPECT_FALSE(truck.awaitsServe());
    driver.wait(0.6s);
    EXPECT_EQ(activity.score(), 10);
}

TEST_F(FoodTruckTest, TheBubbleShowsTheMiddleOfAPictureOrAPointNearIt) {
    reachOrder();
    const Texture& food = truck.currFood()->image->texture();
    ASSERT_EQ(food.size(), Size(176, 176));
    EXPECT_EQ(truck.order().focus(), Point(88, 88));
    const auto order = make<Order>();
    // Reuses the food's pixels under a larger size, which gives the focus room to move; at 176 by
    // 176 the middle is the only point allowed.
    const Texture large(food.bitmap(), food.pixels(), Size{200, 240});
    double farthestX = 0, farthestY = 0;
    // Each call shows one focus, and the checks below want the limits reached exactly, not just
    // respected, so too few tries could fail. The focus keeps 88 from every edge: 200 / 2 - 88 =
    // 12 across and 240 / 2 - 88 = 32 down.
    for (int i = 0; i < 200; ++i) {
        order->showOrder(large);
        farthestX = std::max(farthestX, std::abs(order->focus().x - 100));
        farthestY = std::max(farthestY, std::abs(order->focus().y - 120));
    }
    EXPECT_EQ(farthestX, 12);
    EXPECT_EQ(farthestY, 32);
}

TEST_F(FoodTruckTest, EveryFoodIsTwiceTheViewOfTheBubbleAndTheKindsDoNotMix) {
    for (const std::string kind : {"icecream_", "italian_", "lunchbox_", "pizza_"}) {
        const std::vector<Texture> foods = textures(kind);
        EXPECT_EQ(foods.size(), 8) << kind;
        for (const Texture& food : foods) {
            // A picture smaller than the bubble's diameter could not fill it, wherever the focus
            // lay.
            EXPECT_GE(food.width(), 2 * Order::RADIUS) << kind;
            EXPECT_GE(food.height(), 2 * Order::RADIUS) << kind;
        }
    }
    EXPECT_EQ(textures("coin_").size(), 12);
}

TEST_F(FoodTruckTest, TheDemosCustomerMovesAtItsOwnPaceBesideTheHiddenGame) {
    player->takeTutorial(2);
    driver.waitUntil([] { return !runningActivity().game().showing(); });
    // The null check comes first because the demo's customer may not exist yet.
    driver.waitUntil([this] { return driver.find<Customer>() && driver.find<Customer>()->x() > 400; });
    Customer& customer = *driver.find<Customer>();
    int rounds = 0;
    Scope watch;
    watch.listen(customer, ANIMATION_ENDED, [&] { ++rounds; });
    customer.fail();
    // Three rounds of 0.9 seconds end at 2.7, and the wait stops at 2.8, well before a fourth
    // could end at 3.6. A customer moving at double pace would finish six.
    driver.wait(3 * 0.9s + 0.1s);
    EXPECT_EQ(rounds, 3);
}

TEST(FoodTruckLayout, EveryFoodOfTheMenuLiesOnTheScreenClearOfTheDashboardAtEitherHeight) {
    for (const double height : {720, 960}) {
        // A new driver for each height, since the screen size is given when it is built.
        Driver driver({.game = "FoodTruck", .size = {1280, height}});
        auto& game = dynamic_cast<Game&>(runningActivity().game());
        ScriptedPlayer::forRunningGame(driver)->startPlay();
        // Bounds are read only once a serve is taken, when the menu has finished flying in.
        driver.waitUntil([&game] { return game.playground().awaitsServe(); });
        // Makes sure the dashboard's boxes were found, so that being clear of them means
        // something.
        ASSERT_EQ(dashboardBoxes(driver).size(), 3);
        for (const Food& food : game.playground().candidates()) {
            const Rect bounds = food.image->stageBounds();
            EXPECT_TRUE(clearOfTheDashboard(driver, bounds))
                << food.id << " at " << bounds.x << ", " << bounds.y << ", height " << height;
        }
    }
}

// The title shows every food of one kind side by side, in the order of their names, in front of all that
// stands behind them.
TEST(FoodTruckTitle, ShowsEveryFoodOfOneKindSideBySideInNameOrderInFrontOfTheTruck) {
    inTitleAtEachHeight("FoodTruck", [&](Driver& driver, double) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<const Image*> shown;
        std::vector<Texture> kind;
        // The title's kind is not known beforehand, so each is tried until one has pictures inside
        // the title; kind then keeps that list for the comparison by name order.
        for (const std::string prefix : {"icecream_", "italian_", "lunchbox_", "pizza_"}) {
            const std::vector<Texture> foods = textures(prefix);
            for (const Image* image : driver.findAll<Image>()) {
                if (picture.contains(*image) && std::ranges::find(foods, image->texture()) != foods.end()) {
                    shown.push_back(image);
                    kind = foods;
                }
            }
            if (!shown.empty()) break;
        }
        ASSERT_EQ(shown.size(), 8U);
        // Sorted by place on the screen, so shown[i] can be held against the i-th texture whatever
        // order the search found them in.
        std::ranges::sort(shown, {}, [](const Image* image) { return image->stageBounds().x; });
        for (std::size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shown[i]->texture(), kind[i]);
            EXPECT_NEAR(shown[i]->stageBounds().center().y, shown.front()->stageBounds().center().y, 0.01);
            if (i > 0) {
                EXPECT_LE(shown[i - 1]->stageBounds().right(), shown[i]->stageBounds().x + 0.01);
            }
            EXPECT_EQ(shown[i]->parent(), &picture);
        }
        const auto& children = picture.children();
        const auto first = std::ranges::find_if(children, [&](const Ptr<Node>& child) {
            return child.get() == static_cast<const Node*>(shown.front());
        });
        ASSERT_NE(first, children.end());
        // The leftmost food must be the eighth child from the end, so the row begins where only
        // seven more children follow.
        EXPECT_EQ(children.end() - first, 8);
    });
}

// The tutorial's paper shows either side of the truck, where customers walk in and off and the served foods
// fly out: it is printed with a brick wall under the game's one dark red, grey through and through, so that
// the tint shows it in light and shade alone and none of a food's colours lies beside the truck.
TEST(FoodTruckTutorial, ThePapersBrickWallIsGreySoTheTintAddsNoColour) {
    expectTheTutorialsPaperGrey("FoodTruck", 0x730B11, 6);
}

}  // namespace
}  // namespace velko::foodtruck
