/*
 * Plays FluffyCuddlies through a scripted player and checks its pile, chains, scoring, clock,
 * tutorial and title. The tests that draw chains by hand let the pile come to rest before they
 * read a route from it, since a route is a list of fixed stage points that no longer fits once the
 * fruits move. The tests of the tutorial and the title use no fixture and build a Driver of their
 * own for each screen.
 */
#include "activity/observation/fluffycuddlies/Game.h"

#include <map>

#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseInstruction.h"
#include "app/view/base/BaseTitle.h"
#include "drive/Driver.h"
#include "engine/display/Text.h"

namespace velko::fluffycuddlies {
namespace {

using testing::ElementsAre;

class FluffyCuddliesTest : public GameFixture<Game> {
protected:
    FluffyCuddliesTest() : GameFixture({.game = "FluffyCuddlies"}) { player->startPlay(); }

    // An empty pile counts as asleep too, since none_of holds for an empty range.
    bool pileSleeps() const {
        return std::ranges::none_of(game.playGround().fruits(),
                                    [](const auto& fruit) { return fruit->body->awake(); });
    }
    void letSettle() {
        // The wait comes first because a pile with no fruit yet, or one not yet stirred, would
        // pass as asleep at once.
        driver.wait(2s);
        driver.waitUntil([this] { return pileSleeps(); });
    }
    // Finds a chain of exactly this length whose kind is, or is not, among the order's goals. A
    // longer route is cut to its first points, and a fruit that cannot be touched gives an empty
    // route, which is passed over as too short.
    Route routeOf(int length, bool ofGoal) const {
        for (const auto& fruit : game.playGround().fruits()) {
            Route route = routeFrom(fruit, game.playGround());
            if (std::ssize(route.points) < length || game.order().goalOf(route.kind).has_value() != ofGoal)
                continue;
            route.points.resize(length);
            return route;
        }
        throw DriveError("the pile has no such chain");
    }
    int fruitsInPile() const { return std::ssize(game.playGround().fruits()); }
};

TEST_F(FluffyCuddliesTest, EachLevelsPoolIsWholeBatchesLedByOneJuicesFruits) {
    // One row a level: first the two fruits of the juice, then the other kinds in rising order.
    // The pools hold 100, 102, 105 and 102 fruits, of three, four, five and six kinds.
    const std::vector<std::vector<int>> expected{
        {40, 40, 20}, {34, 34, 17, 17}, {30, 30, 15, 15, 15}, {17, 17, 17, 17, 17, 17}};
    const auto entries = LevelEntry::readAll(dataXML());
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t level = 0; level < entries.size(); ++level) {
        Order order(entries[level], rng());
        // The loop below ends on an empty optional, not on kind 0, which is a fruit like the
        // others.
        std::map<int, int> countOf;
        while (const auto kind = order.takeFruit()) ++countOf[*kind];
        std::vector<int> counts;
        // Juice j is made of kinds 2j and 2j + 1. Extracting them leaves only the other kinds in
        // the map for the loop that follows.
        for (const int kind : {2 * order.juice(), 2 * order.juice() + 1})
            counts.push_back(countOf.extract(kind).mapped());
        for (const auto& [kind, count] : countOf) counts.push_back(count);
        EXPECT_EQ(counts, expected[level]);
    }
}

TEST_F(FluffyCuddliesTest, AStepReachesFromOneRadiusToTwo) {
    const auto fruit = make<Fruit>(0);
    // The lower bound is left out and the upper one belongs to the reach: with a radius of 48, a
    // distance of 48 fails while 96 still passes.
    for (const auto& [x, reached] : std::map<int, bool>{{48, false}, {49, true}, {96, true}, {97, false}}) {
        EXPECT_EQ(Chain::inReach(*fruit, {x, 0}), reached) << x;
    }
}

TEST_F(FluffyCuddliesTest, ATouchHitsTheEarliestFruitWhoseTurnedBoxHoldsIt) {
    const auto ground = make<PlayGround>(std::vector<Rect>{});
    for (const int kind : {0, 1}) {
        ground->drop(kind);
        // The boxes stand side by side, centred at x 0 and 96, and meet at x 48.
        ground->fruits().back()->body->setPosition({96 * kind, 0});
    }
    EXPECT_EQ(ground->getFruitUnderLocation({60, 0})->type(), 1);
    // Turned by 45 degrees, a box of half side 48 reaches 48 × √2, about 67.9, along the axis. So
    // x 60 now lies in both boxes and the earlier fruit wins, while y 70 stays outside.
    ground->fruits().front()->body->setRotation(PI / 4);
    EXPECT_EQ(ground->getFruitUnderLocation({60, 0})->type(), 0);
    EXPECT_EQ(ground->getFruitUnderLocation({0, 70}), nullptr);
}

TEST_F(FluffyCuddliesTest, ThePileSleepsAndOnlyGoalChainsOfThreeScore) {
    letSettle();
    // As many as fit under the lid, at most a hundred.
    const int full = fruitsInPile();
    ASSERT_GE(full, 60);
    ASSERT_LE(full, Order::MAX_FRUITS);
    // A chain of two is below the minimum: no fruit goes, and the game keeps taking touches.
    Player(driver).draw(routeOf(2, true));
    EXPECT_EQ(fruitsInPile(), full);
    EXPECT_TRUE(game.takesTouches());

    const Route route = routeOf(4, true);
    Player(driver).draw(route);
    EXPECT_EQ(fruitsInPile(), full - 4);
    // Four fruits at five points each.
    EXPECT_EQ(activity.score(), 20);
    // Right after the chain the game refuses touches and the pile is awake, so the next route has
    // to wait for letSettle.
    EXPECT_FALSE(game.takesTouches());
    EXPECT_FALSE(pileSleeps());
    letSettle();
    // The even kind of the juice needs 15 fruits and the odd one 10; the chain of four counts
    // towards its own kind's goal.
    EXPECT_TRUE(driver.sees(route.kind % 2 == 0 ? "4/15" : "4/10"));
    // The pile packs a little otherwise each time.
    const int refilled = fruitsInPile();
    EXPECT_NEAR(refilled, full, 3);

    // A chain of a kind outside the order clears its fruits but earns nothing, so the score stays
    // at 20.
    Player(driver).draw(routeOf(3, false));
    EXPECT_EQ(fruitsInPile(), refilled - 3);
    EXPECT_EQ(activity.score(), 20);
}

TEST_F(FluffyCuddliesTest, TheFullPileLiesUnderTheDashboardAndNoFruitIsLost) {
    letSettle();
    const auto& fruits = game.playGround().fruits();
    ASSERT_FALSE(fruits.empty());
    // Where it takes touches.
    for (const auto& fruit : fruits) EXPECT_GE(fruit->bounds().y, BaseDashBoard::BOARD_HEIGHT - 1);
    // The fruits held back wait in the order, and fall once a chain makes room.
    const std::size_t before = fruits.size();
    Player(driver).draw(routeOf(3, false));
    letSettle();
    // Three fruits left, so at least two must have fallen in from the order.
    EXPECT_GE(game.playGround().fruits().size(), before - 1);
}

TEST_F(FluffyCuddliesTest, ACompletedOrderEmptiesTheCabinAndAddsAMinuteToWhatIsLeft) {
    int chainPoints = 0;
    // Adds up what the chains alone earn, so that the hundred for the completed order shows as the
    // difference.
    activity.listen(game, UPDATE_SCORE, [&](const LevelResult& chain) { chainPoints += 5 * *chain.score; });
    player->playUntil([this] { return activity.level() == 2; });
    EXPECT_EQ(activity.score(), chainPoints + 100);
    EXPECT_EQ(fruitsInPile(), 0);
    // Read after the level has risen but before play resumes, when the minute is added. The sum is
    // exact, so no second may tick away in between.
    const int left = activity.remainedTime();
    driver.waitUntil([this] { return game.isPlaying(); }, 2.1s);
    EXPECT_EQ(activity.remainedTime(), left + 60);
}

TEST_F(FluffyCuddliesTest, AnOrderCompletedAfterTheTimeIsUpEarnsNothingMore) {
    // Stops in the gap between the last goal being filled and the check that raises the level, so
    // that the game over falls inside it.
    player->playUntil([this] { return game.order().complete(); });
    ASSERT_EQ(activity.level(), 1) << "the order is filled, but not yet checked";
    const int score = activity.score();
    activity.showGameOver();
    player->playToTheEnd();
    // One score is recorded, without the hundred for a completed order.
    EXPECT_THAT(recordedScores(), ElementsAre(score));
}

// The band's second line would stand on the cabin's awning, which would look like the band's end.
TEST(FluffyCuddliesTutorial, TheCabinStandsBelowTheBandThatHoldsEachMessage) {
    for (const std::string language : {"en-US", "ko-KR"}) {
        for (const double height : {720.0, 960.0}) {
            Driver driver({.game = "FluffyCuddlies", .size = {1280, height}, .lang = language});
            Player(driver).takeTutorial(1);
            const auto& tutorial = *driver.find<BaseInstruction>();
            constexpr double BAND_HEIGHT = 96;
            EXPECT_GE(tutorial.demo().toStage().y, BAND_HEIGHT - 0.5) << language << " " << height;
            for (const Text* text : driver.findAll<Text>()) {
                // Only the tutorial's own messages matter here, not the texts inside the demo.
                if (!tutorial.contains(*text) || tutorial.demo().contains(*text) || text->text().empty())
                    continue;
                const Rect ink = text->transformTo(tutorial).map(text->textBounds());
                // A text that starts inside the band must also end inside it; a second line would
                // start above 96 and end below.
                if (ink.y < BAND_HEIGHT) {
                    EXPECT_LE(ink.bottom(), BAND_HEIGHT) << text->text();
                }
            }
        }
    }
}

}  // namespace
}  // namespace velko::fluffycuddlies

namespace velko::fluffycuddlies {
namespace {

// The title's field of fruit fills the top quarter in 96-unit cells, fourteen columns and the rows rounded
// up, each fruit at its own size in the middle of its cell; every kind comes as often as the cells need, so
// that no two kinds differ by more than the copies left over.
TEST(FluffyCuddliesTitle, AFieldOfFruitFillsTheQuarterCellByCell) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "FluffyCuddlies", .size = {1280, height}});
        std::vector<Fruit*> field = titlePieces<Fruit>(driver);
        // At height 720 the quarter is 180, or 1.875 cells, giving 2 rows and 28 fruits; at 960 it
        // is 240, or 2.5 cells, giving 3 rows and 42.
        const int rows = static_cast<int>(std::ceil(height / 4 / 96));
        ASSERT_EQ(std::ssize(field), 14 * rows) << height;
        const auto middleOf = [](const Fruit* fruit) { return fruit->stageBounds().center(); };
        // Sorts into reading order, so that i % 14 is the column and i / 14 the row. Rounding y
        // keeps tiny differences from mixing up the fruits of one row.
        std::ranges::sort(field, {}, [&](const Fruit* fruit) {
            const Point at = middleOf(fruit);
            return std::pair{std::round(at.y), at.x};
        });
        std::map<int, int> kinds;
        for (int i = 0; i < std::ssize(field); ++i) {
            const Point at = middleOf(field[i]);
            EXPECT_NEAR(at.x, 96 * (i % 14) + 48, 1e-6) << height << " fruit " << i;
            EXPECT_NEAR(at.y, 96 * (i / 14) + 48, 1e-6) << height << " fruit " << i;
            EXPECT_DOUBLE_EQ(field[i]->scaleX(), 1) << height << " fruit " << i;
            ++kinds[field[i]->type()];
        }
        // Division rounded up: the most copies that one kind may have when the cells are shared
        // out evenly.
        const int copies = (14 * rows + Order::NO_KINDS - 1) / Order::NO_KINDS;
        for (const auto& [kind, count] : kinds) EXPECT_LE(count, copies) << height << " kind " << kind;
    }
}

}  // namespace
}  // namespace velko::fluffycuddlies
