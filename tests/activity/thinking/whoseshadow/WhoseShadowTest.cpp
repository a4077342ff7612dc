/*
 * Plays WhoseShadow through simulated touches and checks its sales, scoring, guests, levels,
 * tutorial and layout. The fixture's helpers form one turn: reachGuest waits for an open shop,
 * serve taps a right or wrong item, and waitForTheTurnsEnd waits until the next sale can begin.
 * Tests that need a particular screen height, or only the pictures, build their own Driver instead
 * of using the fixture. Waiting for the shop to open before a tap matters throughout, because
 * touches between guests are ignored.
 */
#include <set>

#include "Player.h"
#include "activity/DashboardBoxes.h"
#include "activity/GameFixture.h"
#include "engine/assets/AssetManager.h"
#include "engine/ui/Button.h"

namespace velko::whoseshadow {
namespace {

using testing::ElementsAre;

class WhoseShadowTest : public GameFixture<Game> {
protected:
    WhoseShadowTest() : GameFixture({.game = "WhoseShadow"}) {}

    // Starts play only when it is not already running, so tests can call this before each turn
    // without restarting the game.
    void reachGuest() {
        if (activity.state() != BaseActivity::State::gamePlay) player->startPlay();
        driver.waitUntil([this] { return game.isOpen(); });
    }
    // Returns the asked item for true, and for false the first item on the shelves with another
    // name. The throw keeps a missing item from passing unnoticed as some other one.
    const Stuff& shelved(bool right) const {
        for (const Stuff& stuff : game.goods())
            if ((stuff.name == game.currStuff()->name) == right) return stuff;
        throw std::logic_error("no such item");
    }
    // Returns straight after the tap, while the sale is still under way. Call waitForTheTurnsEnd
    // before reading the score or coins that it leads to.
    void serve(bool right) {
        reachGuest();
        driver.tap(*shelved(right).goods);
    }
    // The next guest stands at the counter, or the last coin of the level is in.
    void waitForTheTurnsEnd() {
        // The guest is remembered because an open shop alone could still be the one with the old
        // guest. After the last coin no further guest comes on this level, so the coin count has
        // to end the wait as well. The pointer is only compared, never followed.
        const Guest* serving = game.currGuest();
        driver.waitUntil([this, serving] {
            return (game.isOpen() && game.currGuest() != serving) || game.coins() == Game::NUM_ANSWERS;
        });
    }
};

// Between guests the shop is never still for long: someone walks past the window, behind its panes, under
// the goods and never in the way of a touch.
TEST_F(WhoseShadowTest, SomeoneWalksPastTheWindowEveryFewSeconds) {
    reachGuest();
    const Node& street = game.street();
    EXPECT_FALSE(street.takesTouches());
    EXPECT_EQ(street.clipRect(), Game::WINDOW_GLASS);
    // Measures two things over 600 steps of 0.1 s: the longest unbroken stretch with an empty
    // window, and the total time with someone in it.
    Seconds empty{}, longestEmpty{}, seen{};
    constexpr Seconds STEP = 0.1s;
    for (Seconds time{}; time < 60s; time += STEP) {
        driver.wait(STEP);
        const bool someone = std::ranges::any_of(street.children(), [](const auto& passer) {
            return passer->stageBounds().intersects(Game::WINDOW_GLASS);
        });
        // One passer in view resets the running gap, so short gaps do not add up: 2 s empty, a
        // passer, then 3 s empty gives a longest gap of 3 s, not 5 s.
        empty = someone ? Seconds{} : empty + STEP;
        longestEmpty = std::max(longestEmpty, empty);
        if (someone) seen += STEP;
    }
    EXPECT_LT(longestEmpty, 4s);
    EXPECT_GT(seen, 30s);
}

// The player sees only a flat silhouette, so no two goods of a kind may share an outline: set on their bottom
// centres, any two differ in at least an eighth of the ground that either covers.
TEST(WhoseShadowGoods, TheGoodsOfAKindDifferInOutline) {
    Driver driver({.game = "WhoseShadow"});
    for (const std::string kind : {"bag", "glasses", "hat"}) {
        const std::vector<Texture> goods = textures(kind);
        // A level needs NUM_EXAMPLES different items of its kind, so fewer pictures than that
        // could not fill the shelves.
        ASSERT_GE(goods.size(), static_cast<std::size_t>(Game::NUM_EXAMPLES)) << kind;
        for (std::size_t a = 0; a < goods.size(); ++a) {
            for (std::size_t b = a + 1; b < goods.size(); ++b) {
                const Texture& first = goods[a];
                const Texture& second = goods[b];
                const double width = std::max(first.width(), second.width());
                const double height = std::max(first.height(), second.height());
                int either = 0, one = 0;
                // Samples every second pixel each way, from 1 so that the points sit inside the
                // pictures. Here y counts up from the bottom edge and x runs out from the middle,
                // which lays the two pictures on a common bottom centre whatever their sizes.
                for (double y = 1; y < height; y += 2) {
                    for (double x = -width / 2 + 1; x < width / 2; x += 2) {
                        // Alpha above one half counts as ink, so soft edges and faint shadows do
                        // not make two outlines look different.
                        const bool inFirst = first.alphaAt({x + first.width() / 2, first.height() - y}) > 0.5;
                        const bool inSecond =
                            second.alphaAt({x + second.width() / 2, second.height() - y}) > 0.5;
                        either += inFirst || inSecond;
                        one += inFirst != inSecond;
                    }
                }
                // Multiplying instead of dividing keeps this in whole numbers: with 800 points
                // covered by either, 100 differing points fail and 101 pass. Two blank pictures
                // fail too, since 0 is not greater than 0.
                EXPECT_GT(one * 8, either) << kind << " " << a << " and " << b;
            }
        }
    }
    EXPECT_EQ(textures("guest").size(), static_cast<std::size_t>(Game::MAX_GUESTS));
}

TEST_F(WhoseShadowTest, EachGuestShowsTheAskedItemFlatInItsColourAndTheRightItemCoversIt) {
    reachGuest();
    const Guest& guest = *game.currGuest();
    const Image& silhouette = *guest.stuff();
    EXPECT_EQ(guest.id(), game.currStuff()->name);
    EXPECT_EQ(silhouette.texture(), game.currStuff()->goods->texture());
    EXPECT_EQ(silhouette.colorMode(), ColorMode::flat(guest.tint()));
    const Image& right = *shelved(true).goods;
    driver.tap(right);
    // The tapped item stops showing once it has landed, and its bounds then still tell where it
    // came down.
    driver.waitUntil([&] { return !right.showing(); });
    // The item flew onto its silhouette, and the guest now shows it in its own colours.
    const Rect onGuest = silhouette.stageBounds();
    const Rect flown = right.stageBounds();
    EXPECT_NEAR(flown.x, onGuest.x, 1);
    EXPECT_NEAR(flown.y, onGuest.y, 1);
    // A default ColorMode means no flat tint is left on the silhouette.
    EXPECT_EQ(silhouette.colorMode(), ColorMode{});
}

TEST_F(WhoseShadowTest, TheGuestsTintsFollowTheirPlaceAndTheLastIsBlack) {
    std::vector<Color> tints;
    // Builds the guests directly by index, so the tints are tied to a guest's place and not to the
    // order in which guests happen to come in.
    for (int index = 0; index < Game::MAX_GUESTS; ++index) tints.push_back(Guest("guest", index).tint());
    EXPECT_THAT(tints, ElementsAre(0x0080FF, 0xFF80C0, 0x804040, 0xFF00FF, 0x800040, 0x008080, 0x0000FF,
                                   0x8000FF, BLACK));
}

TEST_F(WhoseShadowTest, ARightItemPaysTenAndACoinAndAWrongOneCostsTwoDownToZero) {
    struct Step {
        bool right;
        int score, coins;
    };
    // The first wrong item at a score of 0 shows the floor, as it leaves 0 and not -2. After that
    // the score runs 10, 8, 6, 16. Two coins stay short of a full level, so no level bonus mixes
    // in.
    for (const auto& [right, score, coins] :
         {Step{false, 0, 0}, {true, 10, 1}, {false, 8, 1}, {false, 6, 1}, {true, 16, 2}}) {
        serve(right);
        waitForTheTurnsEnd();
        EXPECT_EQ(activity.score(), score);
        EXPECT_EQ(game.coins(), coins);
    }
}

TEST_F(WhoseShadowTest, AnAskedItemComesBackOnlyAfterTheOtherTen) {
    reachGuest();
    std::vector<std::string> asked;
    for (int turn = 0; turn < 2 * Game::NUM_EXAMPLES; ++turn) {
        reachGuest();
        asked.push_back(game.currStuff()->name);
        // Right items are sold on turns 0, 3, 6 and 9, and from then on only wrong ones, because a
        // fifth coin would end the level and change the goods. The mixture shows that the order of
        // asking does not depend on the answers.
        serve(turn % 3 == 0 && game.coins() < Game::NUM_ANSWERS - 1);
        waitForTheTurnsEnd();
    }
    // The second round must repeat the first in the same order, which puts exactly NUM_EXAMPLES -
    // 1 other items between two askings, provided that the first round holds no repeats.
    for (int turn = 0; turn < Game::NUM_EXAMPLES; ++turn)
        EXPECT_EQ(asked[turn], asked[turn + Game::NUM_EXAMPLES]) << turn;
    std::vector<std::string> round(asked.begin(), asked.begin() + Game::NUM_EXAMPLES);
    // Sorting comes first because unique only notices equal neighbours. It returns the leftover
    // tail, which is empty when nothing was repeated.
    std::ranges::sort(round);
    EXPECT_EQ(std::ranges::unique(round).begin(), round.end());
}

TEST_F(WhoseShadowTest, NoTouchCountsWhileAGuestWalksInOrAnItemFliesAndOnlyTheFirstOfTwo) {
    reachGuest();
    const Guest* first = game.currGuest();
    serve(false);
    // The guest walks out and the next walks in: nothing on the shelves answers.
    driver.waitUntil([this, first] { return game.currGuest() != first; });
    // The first and last items are tapped 0.3 s apart, both while the shop is closed. Had either
    // been the asked item and counted, the score would be 10.
    driver.tap(*game.goods().front().goods);
    driver.wait(0.3s);
    driver.tap(*game.goods().back().goods);
    EXPECT_EQ(activity.score(), 0);
    reachGuest();
    const Image& right = *shelved(true).goods;
    const Image& wrong = *shelved(false).goods;
    driver.tap(right);
    driver.tap(wrong);
    waitForTheTurnsEnd();
    // Both taps counting would give 10 - 2 = 8, so 10 shows that the second was ignored.
    EXPECT_EQ(activity.score(), 10);
    EXPECT_EQ(wrong.rotation(), 0);
}

TEST_F(WhoseShadowTest, FiveCoinsEndALevelAndTheThirdAddsTheSecondsLeft) {
    std::vector<std::string> kinds;
    // -1 marks that the level has not completed yet. The handler overwrites it with the seconds
    // left, which may be 0, so the wait below tests for >= 0.
    int left = -1;
    Scope watch;
    watch.listen(game, LEVEL_COMPLETE, [&] { left = activity.remainedTime(); });
    for (int level = 1; level <= 3; ++level) {
        reachGuest();
        EXPECT_EQ(activity.level(), level);
        // Three letters of an item's name are enough to tell the kinds apart, "gla" standing for
        // glasses.
        kinds.push_back(game.goods().front().name.substr(0, 3));
        serve(false);
        for (int coin = 1; coin <= Game::NUM_ANSWERS; ++coin) serve(true);
        // Waits until the last coin is in and the counter is empty, so that the score read next
        // holds all five sales but not yet the bonus.
        driver.waitUntil([this] { return game.coins() == Game::NUM_ANSWERS && !game.currGuest(); });
        // By the scoring rule this is 50 on level 1, since the wrong item costs nothing at 0.
        // Level 2 starts from 100 and reaches 148 here, and level 3 starts from 198 and reaches
        // 246.
        const int before = activity.score();
        driver.waitUntil([&] { return left >= 0; });
        // A short pause lets the bonus be booked. It must stay short, since on level 3 the
        // remaining time is read next and a second later it is 0.
        driver.wait(0.05s);
        left = -1;
        if (level < 3) {
            EXPECT_EQ(activity.score(), before + 50) << level;
            continue;
        }
        // On the last level the remaining seconds are added to the 50: with 40 s left, 246 becomes
        // 336.
        EXPECT_EQ(activity.score(), before + 50 + activity.remainedTime());
        driver.wait(1s);
        EXPECT_EQ(activity.remainedTime(), 0);
        // There is no fourth level, so the number stays at 3.
        EXPECT_EQ(activity.level(), 3);
    }
    EXPECT_THAT(kinds, ElementsAre("bag", "gla", "hat"));
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(activity.score()));
}

TEST_F(WhoseShadowTest, ASaleUnderWayAtTheTimeOutEndsThePlayOnceAndEveryGuestComesBack) {
    reachGuest();
    // The default wait may be too short for the whole clock to run down, so this one is given 200
    // s.
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 200s);
    reachGuest();
    // Delays the tap so that the clock runs out while the sale is still being played.
    driver.wait(0.3s);
    serve(true);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    // Waits on past the end, so that a second ending set off by the unfinished sale would show up
    // as a second recorded score.
    driver.wait(5s);
    EXPECT_THAT(recordedScores(), ElementsAre(activity.score()));
    player->startPlay();
    driver.waitUntil([this] { return game.isOpen(); });
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(game.coins(), 0);
    // One guest is at the counter and one item is being asked for, and both are out of their
    // waiting lists. The + 1 makes up for them; a total that falls short means something was lost
    // in the interrupted sale.
    EXPECT_EQ(game.guests().size() + 1, static_cast<std::size_t>(Game::MAX_GUESTS));
    EXPECT_EQ(game.stuffs().size() + 1, static_cast<std::size_t>(Game::NUM_EXAMPLES));
}

TEST_F(WhoseShadowTest, TheTutorialGoesOnOnlyAfterFiveSales) {
    player->takeTutorial(2);
    BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    // The tutorial plays its own Game. The fixture's helpers act on the activity's game, so sell
    // repeats their steps on the demo.
    Game& demo = dynamic_cast<Game&>(tutorial.demo());
    const auto sell = [&](bool right) {
        std::cerr << "sell " << right << " open " << demo.isOpen() << " coins " << demo.coins() << " scene "
                  << tutorial.scene() << " playing " << demo.isPlaying() << "\n";
        driver.waitUntil([&] { return demo.isOpen(); });
        for (const Stuff& stuff : demo.goods()) {
            if ((stuff.name == demo.currStuff()->name) != right) continue;
            driver.tap(*stuff.goods);
            break;
        }
        const Guest* serving = demo.currGuest();
        driver.waitUntil([&] {
            return (demo.isOpen() && demo.currGuest() != serving) || demo.coins() == Game::NUM_ANSWERS;
        });
    };
    // One wrong item and four right ones leave the demo a coin short, so the arrow must still be
    // hidden.
    sell(false);
    for (int sale = 1; sale < Game::NUM_ANSWERS; ++sale) sell(true);
    EXPECT_FALSE(tutorial.nextArrow().visible());
    sell(true);
    // The coin flies, the guest walks out, the bag goes back to its shelf, and a second later the level is
    // done.
    driver.waitUntil([&] { return tutorial.nextArrow().visible(); }, 4.5s);
    // Sales in the demo earn coins there but nothing for the activity's score.
    EXPECT_EQ(activity.score(), 0);
}

// Any item of a kind may be dealt to any place, so each must fit at each, under the dashboard of either
// height.
TEST(WhoseShadowLayout, EveryItemFitsEveryShelfPlaceClearOfTheDashboard) {
    for (const double height : {720, 960}) {
        Driver driver({.game = "WhoseShadow", .size = {1280, height}});
        auto& game = dynamic_cast<Game&>(runningActivity().game());
        ScriptedPlayer::forRunningGame(driver)->startPlay();
        driver.waitUntil([&game] { return game.isOpen(); });
        // Makes sure that the dashboard's boxes are really found, as the check below would pass
        // against an empty dashboard.
        ASSERT_EQ(dashboardBoxes(driver).size(), 3);
        for (int level = 1; level <= 3; ++level) {
            std::vector<Texture> goods = textures(game.kindOf(level));
            // Keeps only as many pictures as a level puts on its shelves.
            goods.resize(Game::NUM_EXAMPLES);
            for (const Texture& item : goods) {
                for (const Point& place : Game::DISPLACEMENT_LOCATIONS) {
                    // A shelf place marks the item's bottom centre: an item 100 x 80 at (300, 200)
                    // has its top left corner at (250, 120) before the move to the stage.
                    const Point corner = game.toStage(place - Point{item.width() / 2, item.height()});
                    const Rect bounds{corner.x, corner.y, item.width(), item.height()};
                    EXPECT_TRUE(clearOfTheDashboard(driver, bounds))
                        << game.kindOf(level) << " at " << place.x << ", " << place.y << ", height "
                        << height;
                }
            }
        }
    }
}

// The guest at the counter stands in front of the left shelves: neither its figure nor the silhouette it
// carries may hide any of the goods there, for the child must see every item to find the one that casts it.
TEST(WhoseShadowLayout, NoGuestHidesAnyOfTheGoodsAtEitherHeight) {
    for (const double height : {720, 960}) {
        SCOPED_TRACE(height);
        Driver driver({.game = "WhoseShadow", .size = {1280, height}});
        auto& game = dynamic_cast<Game&>(runningActivity().game());
        ScriptedPlayer::forRunningGame(driver)->startPlay();
        for (int level = 1; level <= 3; ++level) {
            std::set<std::string> guests;
            int coins = 0;
            // Needs both all the guests and all the coins. If no guest repeats, the first four buy
            // the right item, the next four get a wrong one, and the ninth buys the right one,
            // which ends the level.
            while (std::ssize(guests) < Game::MAX_GUESTS || coins < Game::NUM_ANSWERS) {
                driver.waitUntil([&game] { return game.isOpen(); });
                // Stops the test if a level ended sooner than the local coin count expects.
                ASSERT_EQ(runningActivity().level(), level);
                const Guest& guest = *game.currGuest();
                guests.insert(guest.name());
                for (const Stuff& stuff : game.goods()) {
                    // Items hidden or away from their shelf place are skipped, since one in flight
                    // may well cross the guest.
                    if (!stuff.goods->showing() || stuff.goods->position() != stuff.location) continue;
                    EXPECT_FALSE(guest.stageBounds().intersects(stuff.goods->stageBounds()))
                        << guest.name() << " on level " << level << " hides " << stuff.name;
                }
                // Four coins early, the fifth once every guest has come, so that each of them is looked at.
                const bool right = coins < Game::NUM_ANSWERS - 1 || std::ssize(guests) == Game::MAX_GUESTS;
                for (const Stuff& stuff : game.goods()) {
                    if ((stuff.name == game.currStuff()->name) != right || !stuff.goods->showing()) continue;
                    driver.tap(*stuff.goods);
                    break;
                }
                coins += right ? 1 : 0;
                // Without this the loop could meet the same guest again, and the count of coins
                // would run ahead of the game's.
                driver.waitUntil([&game, &guest] { return game.currGuest() != &guest; });
            }
        }
    }
}

}  // namespace
}  // namespace velko::whoseshadow
