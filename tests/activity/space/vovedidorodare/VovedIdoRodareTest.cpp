/*
 * Checks the burger game from its rules up to whole plays. The first tests feed hand-written XML
 * and fixed seeds to Menu, Recipe and Game::landing, with no engine running. The later ones run
 * the game through a Driver, steer the bun with a scripted player and read score, level, burger
 * and falling items back from the live game. Waits are in engine time, and several depend on the
 * order of events: a burger ends, its message shows, and only then is the next recipe laid out.
 */
#include <map>
#include <pugixml.hpp>
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"

namespace velko::vovedidorodare {
namespace {

// Thirteen names, two of them buns, which leaves eleven fillings. The spaces, the line break and
// the tab are there on purpose: a reader that split at commas alone would keep them in the names.
const std::string INGREDIENTS =
    "<ingredients> bacon, beef_steak, bottom_bun, cheddar, chorizo, fried_egg, pepper,\n"
    "\tlettuce, pickled_onions, pineapple, roquefort, top_bun, vegetables </ingredients>";

// Wraps the given pieces in a data element and reads that as a menu. Whatever Menu::read throws
// passes through to the caller, which the refusal test relies on.
Menu menuOf(const std::string& ingredients, const std::vector<std::string>& levels) {
    std::string text = "<data>" + ingredients;
    for (const std::string& level : levels) text += "<level>" + level + "</level>";
    pugi::xml_document document;
    document.load_string((text + "</data>").c_str());
    return Menu::read(XmlNode(document.document_element()));
}

const std::string LEVEL_1 =
    R"({"items": ["beef_steak", "cheddar", "lettuce"], "quantities": [1, 1, 1], "dummies": 1})";

TEST(VovedIdoRodareMenu, ReadsTheListWithoutItsWhiteSpaceAndWrapsTheLevels) {
    const Menu menu =
        menuOf(INGREDIENTS, {LEVEL_1, R"({"items": ["bacon"], "quantities": [2], "dummies": 3})"});
    ASSERT_EQ(menu.ingredients.size(), 13U);
    EXPECT_EQ(menu.ingredients[6], "pepper");
    EXPECT_EQ(menu.ingredients[7], "lettuce");
    // Levels count from 1 and start over past the last: with two orders, level 3 is the first
    // again and level 6 the second. Comparing addresses shows that order returns the stored entry
    // and not a copy.
    EXPECT_EQ(&menu.order(3), &menu.order(1));
    EXPECT_EQ(menu.order(6).items, std::vector<std::string>{"bacon"});
}

TEST(VovedIdoRodareMenu, RefusesBurgersThatCannotBeMade) {
    // Each entry breaks one rule: a quantity for each item, known ingredients only, no top bun
    // among the items, no item twice, quantities above zero, dummies not negative and not more
    // than the fillings left over, at least one item, and a dummies field that is present.
    const std::vector<std::string> bad{
        R"({"items": ["beef_steak", "cheddar"], "quantities": [1], "dummies": 1})",
        R"({"items": ["beef_steak", "ketchup"], "quantities": [1, 1], "dummies": 1})",
        R"({"items": ["beef_steak", "top_bun"], "quantities": [1, 1], "dummies": 1})",
        R"({"items": ["beef_steak", "beef_steak"], "quantities": [1, 1], "dummies": 1})",
        R"({"items": ["beef_steak", "cheddar"], "quantities": [1, 0], "dummies": 1})",
        R"({"items": ["beef_steak", "cheddar"], "quantities": [1, 1], "dummies": -1})",
        R"({"items": ["beef_steak", "cheddar", "lettuce"], "quantities": [1, 1, 1], "dummies": 9})",
        R"({"items": [], "quantities": [], "dummies": 1})",
        R"({"items": ["beef_steak"], "quantities": [1]})",
    };
    for (const std::string& level : bad) EXPECT_THROW(menuOf(INGREDIENTS, {level}), DataError) << level;
    EXPECT_THROW(menuOf(INGREDIENTS, {}), DataError);
    EXPECT_THROW(menuOf("<ingredients>bacon, cheddar, top_bun</ingredients>", {LEVEL_1}), DataError);
    // The largest number of dummies that still fits: eleven fillings less three items leave 8, so
    // the 9 in the list above is one too many.
    EXPECT_NO_THROW(
        menuOf(INGREDIENTS,
               {R"({"items": ["bacon", "cheddar", "lettuce"], "quantities": [1, 1, 1], "dummies": 8})"}));
}

// Gives the recipe tests a menu with a single order, three items of one piece each and one dummy,
// and a fixed seed, so that a failure comes again on the next run.
class VovedIdoRodareRecipe : public testing::Test {
protected:
    Menu menu = menuOf(INGREDIENTS, {LEVEL_1});
    Random random{7};
};

TEST_F(VovedIdoRodareRecipe, EachPassDropsTheRecipeItsDummiesAndTheTopBunOnceInChangingLanes) {
    for (int seed = 1; seed < 20; ++seed) {
        Random chance(seed);
        Recipe recipe(menu, 1, chance);
        const std::vector<std::string> cycle = recipe.candidates();
        // Three items, one dummy and the top bun.
        ASSERT_EQ(cycle.size(), 5U);
        EXPECT_EQ(std::ranges::count(cycle, "top_bun"), 1);
        // No element keeps its place, so the top bun never falls last.
        EXPECT_NE(cycle.back(), "top_bun");
        // The fifth candidate is the dummy, whose type depends on the seed, so it is not named
        // here.
        for (const std::string_view item : {"beef_steak", "cheddar", "lettuce"})
            EXPECT_EQ(std::ranges::count(cycle, item), 1);
        std::map<std::string, std::set<int>> lanes;
        // 35 drops are seven passes through the five candidates, so each type falls seven times,
        // once for each lane from 3 to 9.
        for (int drop = 0; drop < 35; ++drop) {
            const auto [type, lane] = recipe.nextDrop();
            EXPECT_EQ(type, cycle[drop % 5]);
            EXPECT_GE(lane, 3);
            EXPECT_LE(lane, 9);
            lanes[type].insert(lane);
        }
        // Seven different lanes in seven drops mean that a type used no lane twice before it had
        // been through them all.
        for (const auto& [type, seen] : lanes) EXPECT_EQ(seen.size(), 7U) << type;
    }
}

TEST_F(VovedIdoRodareRecipe, SurplusAndStrangePiecesAreWrongAndTooManyOfThemOverflow) {
    Recipe recipe(menu, 1, random);
    EXPECT_EQ(recipe.take("beef_steak"), Catch::right);
    // The order asks for one beef_steak, so a second is wrong although its type is in the recipe.
    EXPECT_EQ(recipe.take("beef_steak"), Catch::wrong);
    EXPECT_EQ(recipe.take("cheddar"), Catch::right);
    EXPECT_EQ(recipe.take("lettuce"), Catch::right);
    EXPECT_TRUE(recipe.complete());
    // The top bun is wanted only once the recipe is complete, and the surplus steak does not stand
    // in the way of that.
    EXPECT_TRUE(recipe.wants("top_bun"));
    EXPECT_EQ(recipe.take("pineapple"), Catch::wrong);
    // Three wanted and three wrong fill the stack.
    EXPECT_EQ(recipe.take("pineapple"), Catch::overflow);

    Recipe empty(menu, 1, random);
    EXPECT_FALSE(empty.wants("top_bun"));
    // With nothing right on the stack, five wrong pieces are still borne and the sixth overflows:
    // the limit counts pieces of both kinds together.
    for (int wrong = 1; wrong < 6; ++wrong) EXPECT_EQ(empty.take("bacon"), Catch::wrong) << wrong;
    EXPECT_EQ(empty.take("bacon"), Catch::overflow);
    // A top bun is reported as such even on a full stack and an unfinished recipe; telling success
    // from failure is left to complete.
    EXPECT_EQ(empty.take("top_bun"), Catch::topBun);
}

TEST(VovedIdoRodareLanding, TheMiddleCatchesOnTheBoxButNotOnItsRightOrBottomEdgeAndTheEdgesGlance) {
    // The box runs from x 100 to 228 and from y 500 to 540. A piece at x 200 has its middle at
    // 250, outside, but its left edge still over the bun, so it overhangs; one at x -10 ends at 90
    // and misses.
    const Rect burger{100, 500, 128, 40};
    struct Case {
        Rect piece;
        Landing landing;
    };
    // Pieces 100 wide and 20 high, whose middles are at x + 50 and y + 10.
    for (const auto& [piece, landing] : std::vector<Case>{
             {{50, 490, 100, 20}, Landing::caught},  // the middle on the left and top edges
             {{178, 520, 100, 20},
              Landing::overhangsRight},                   // the middle on the right edge: only its left edge
             {{100, 530, 100, 20}, Landing::none},        // the middle on the bottom edge
             {{177.6, 510, 100.8, 20}, Landing::caught},  // its middle, 228.0, counts as 227
             {{200, 505, 100, 20}, Landing::overhangsRight},
             {{20, 505, 100, 20}, Landing::overhangsLeft},
             {{-10, 505, 100, 20}, Landing::none},
             {{120, 440, 100, 20}, Landing::none},
         }) {
        EXPECT_EQ(Game::landing(burger, piece), landing) << piece.x << " " << piece.y;
    }
}

// Starts each test with the game already begun, so the tests that need falling pieces can steer at
// once or wait for isPlaying.
class VovedIdoRodareTest : public GameFixture<Game> {
protected:
    VovedIdoRodareTest() : GameFixture({.game = "VovedIdoRodare"}) { player->startPlay(); }

    /// Catches only what `wants` takes, until `done`.
    void steerUntil(const Player::Wants& wants, const std::function<bool()>& done, Seconds timeout = 30s) {
        // The limit is in engine time, so a slow machine does not shorten it. When it is passed,
        // the assertion leaves only this helper, and the calling test goes on to its own
        // expectations.
        const Seconds end = engineTime() + timeout;
        while (!done()) {
            ASSERT_LT(engineTime(), end);
            const Seconds before = engineTime();
            Player::steer(driver, game, wants);
            // A steer that finds nothing to do may leave the clock where it was. Without this step
            // neither done nor the time limit could then be reached, and the loop would not end.
            if (engineTime() == before) driver.step();
        }
    }
};

TEST(VovedIdoRodareCounter, TheBunRestsOnTheCounterAtEachHeight) {
    inPlayAtEachHeight<Game>("VovedIdoRodare", [](Driver&, const Game& game, double height) {
        const Rect counter = game.counter().boundsIn(game);
        const Rect bun = game.burger().boundsIn(game);
        // Its top lies within the bun's lower edge, and it runs on under the screen's.
        EXPECT_GT(counter.y, bun.y);
        EXPECT_GT(bun.bottom() - counter.y, 0);
        // An overlap of more than 0 and at most 6 units leaves no gap under the bun, yet hides
        // little of it.
        EXPECT_LE(bun.bottom() - counter.y, 6);
        EXPECT_GE(counter.bottom(), height);
        EXPECT_LE(counter.x, 0);
        EXPECT_GE(counter.right(), 1280);
        // The counter spans the whole width at the bottom of the screen, so it must not take the
        // touches that steer the bun.
        EXPECT_FALSE(game.counter().takesTouches());
    });
}

// Each entry of the recipe is its ingredient's picture with the count over it, in a box 128 wide and as high
// as an entry, centred on the picture: the count's tag may cover the picture's right end, but never most of
// it.
TEST(VovedIdoRodareRecipeBoard, EachCountStandsOverItsPictureAndLeavesMostOfItInSight) {
    inPlayAtEachHeight<Game>("VovedIdoRodare", [](Driver&, const Game& game, double height) {
        const std::vector<std::string>& items = game.recipe().items();
        ASSERT_FALSE(items.empty());
        // The entries are the board's last child, with three nodes for each item in a fixed order:
        // picture, tag, count. The indices 3k, 3k + 1 and 3k + 2 below depend on it.
        const Node& entries = *game.recipeBoard().children().back();
        ASSERT_EQ(entries.children().size(), 3 * items.size());
        // Whole-number division, with two rows more than there are items. At height 720 with three
        // items a row is 144 high, and the first picture's middle lies at 144 + 72 = 216.
        const double rows =
            static_cast<double>(static_cast<int>(height) / static_cast<int>(items.size() + 2));
        for (std::size_t k = 0; k < items.size(); ++k) {
            SCOPED_TRACE(items[k]);
            const Node& picture = *entries.children()[3 * k];
            const Node& tag = *entries.children()[3 * k + 1];
            const auto* count = dynamic_cast<const Text*>(entries.children()[3 * k + 2].get());
            ASSERT_NE(count, nullptr);
            const Rect seen = picture.boundsIn(game.recipeBoard());
            EXPECT_EQ(seen.center().x, RecipeBoard::WIDTH / 2);
            EXPECT_NEAR(seen.center().y, rows * static_cast<double>(k + 1) + std::floor(rows / 2), 1);
            const Rect box = Rect::around(seen.center(), {RecipeBoard::WIDTH / 2, rows});
            // The text's bounds are in its own coordinates, so they are mapped to the board's
            // before the two are compared.
            EXPECT_TRUE(box.contains(count->transformTo(game.recipeBoard()).map(count->textBounds())));
            EXPECT_EQ(game.recipeBoard().countOf(items[k]),
                      std::to_string(game.recipe().remaining(items[k])));
            const Rect covered = tag.boundsIn(game.recipeBoard()).intersection(seen);
            EXPECT_LT(covered.width * covered.height, seen.width * seen.height / 2);
        }
    });
}

TEST_F(VovedIdoRodareTest, AFinishedBurgerPaysForEachPieceAndItsTopBun) {
    player->playUntil([this] { return activity.level() == 2; });
    // The first order has three pieces at 10 each, and the top bun that closes it pays 20: 50 in
    // all.
    EXPECT_EQ(activity.score(), 3 * 10 + 20);
    // The next recipe shows a second later, and its pieces fall faster.
    driver.wait(1.1s);
    EXPECT_EQ(game.recipe().items(), game.menu().order(2).items);
    EXPECT_EQ(game.burger().ingredients(), 0);
    driver.waitUntil([this] { return game.isPlaying(); });
    EXPECT_EQ(game.velocity(), 12);
}

TEST_F(VovedIdoRodareTest, WrongPiecesCostFiveDownToZeroAndTheSixthFailsTheBurger) {
    // The top bun is left out by name, since wants refuses it while the recipe is unfinished; it
    // would otherwise pass for a wrong piece and end the burger before it could overflow.
    const auto wrong = [this](const std::string& type) {
        return type != "top_bun" && !game.recipe().wants(type);
    };
    steerUntil(wrong, [this] { return game.burger().ingredients() == 1; });
    driver.waitForText("-5", 0.5s);
    // The message tells the full cost, but a score of 0 has nothing to lose and stays there.
    EXPECT_EQ(activity.score(), 0);
    // Five more wrong pieces have to fall within reach, hence the longer limit.
    steerUntil(
        wrong, [this] { return !game.isPlaying(); }, 60s);
    EXPECT_EQ(game.burger().ingredients(), 6);
    EXPECT_FALSE(game.burger().completed());
    driver.waitForText("-10", 1.5s);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(activity.level(), 1);
    // The failed burger is cleared only after its message, and the pieces still in the air go with
    // it.
    driver.wait(1.5s);
    EXPECT_EQ(game.burger().ingredients(), 0);
    EXPECT_TRUE(game.items().empty());
}

TEST_F(VovedIdoRodareTest, AnOverflowThatTheTimeOutOvertakesReportsNothing) {
    const auto wrong = [this](const std::string& type) {
        return type != "top_bun" && !game.recipe().wants(type);
    };
    steerUntil(
        wrong, [this] { return !game.isPlaying(); }, 60s);
    ASSERT_EQ(game.burger().ingredients(), 6);
    // The countdown runs out before the burger's failure, a second after the last piece, is told.
    game.stop();
    // Longer than the 1.5 seconds within which the test above sees the message, so one that was
    // merely late would be caught here.
    driver.wait(2.5s);
    EXPECT_FALSE(driver.sees("-10"));
    // The stack stays as it was, since the clearing that follows a failure must not happen either.
    EXPECT_EQ(game.burger().ingredients(), 6);
    EXPECT_FALSE(game.isPlaying());
}

TEST_F(VovedIdoRodareTest, ATopBunOnAnUnfinishedRecipeFailsAndTheSameBurgerComesAgain) {
    const std::vector<std::string> recipe = game.recipe().items();
    steerUntil([](const std::string& type) { return type == "top_bun"; },
               [this] { return !game.isPlaying(); });
    // The bun counts as an ingredient and closes the burger, so completed says only that a top bun
    // lies on it, not that the recipe was met.
    EXPECT_EQ(game.burger().ingredients(), 1);
    EXPECT_TRUE(game.burger().completed());
    driver.waitForText("-10", 0.5s);
    EXPECT_EQ(activity.level(), 1);
    driver.wait(2.1s);
    EXPECT_TRUE(game.isPlaying());
    EXPECT_EQ(game.recipe().items(), recipe);
    EXPECT_EQ(game.recipeBoard().countOf(recipe[0]), "1");
}

TEST_F(VovedIdoRodareTest, TheBunFollowsAMovingFingerATenthOfTheWayAndStaysOverTheLanes) {
    driver.waitUntil([this] { return game.isPlaying(); });
    const double start = game.burger().x();
    driver.down(game.toStage({1279, 500}));
    // The press itself already moves the bun by a tenth of the distance: from x 640 it would go to
    // 640 + 63.9 = 703.9.
    EXPECT_NEAR(game.burger().x(), start + (1279 - start) * 0.1, 1e-9);
    const double pressed = game.burger().x();
    driver.wait(0.5s);
    // A finger held still sends no moves, so the bun does not creep on towards it.
    EXPECT_EQ(game.burger().x(), pressed);
    // The target shifts by one unit each time, so that each event is a real move. Sixty steps
    // leave about 0.2 percent of the distance, enough to run into the limit, which is then met
    // exactly.
    for (int frame = 0; frame < 60; ++frame) driver.move(game.toStage({frame % 2 ? 1279.0 : 1278.0, 500}));
    EXPECT_EQ(game.burger().x(), Game::MAX_X);
    for (int frame = 0; frame < 60; ++frame) driver.move(game.toStage({frame % 2 ? 0.0 : 1.0, 500}));
    EXPECT_EQ(game.burger().x(), Game::MIN_X);
    driver.up();
}

TEST_F(VovedIdoRodareTest, AfterTheTimeOutNothingFallsOrCountsAndOnePlayIsRecorded) {
    player->playUntil([this] { return activity.remainedTime() <= 1; });
    driver.waitUntil([this] { return activity.state() != BaseActivity::State::gamePlay; }, 2s);
    const int score = activity.score();
    // The positions are stored as values, so a piece that moved on afterwards would differ from
    // them.
    std::vector<Point> frozen;
    for (const Ptr<Item>& item : game.items()) frozen.push_back(item->position());
    driver.wait(1.5s);
    // Must hold before the loop, which uses the same index in both lists.
    ASSERT_EQ(game.items().size(), frozen.size());
    for (std::size_t i = 0; i < frozen.size(); ++i) EXPECT_EQ(game.items()[i]->position(), frozen[i]);
    player->playToTheEnd();
    EXPECT_EQ(activity.score(), score);
    EXPECT_EQ(recordedScores().size(), 1U);
}

// Every burger of the menu is made, without a failure, by touches alone, on short and tall screens and from
// several shuffles.
class VovedIdoRodareMenuPlay : public testing::TestWithParam<std::tuple<double, std::uint64_t>> {};

TEST_P(VovedIdoRodareMenuPlay, EveryBurgerIsMadeInTime) {
    const auto [height, seed] = GetParam();
    Driver driver({.game = "VovedIdoRodare", .seed = seed, .size = {1280, height}});
    auto player = ScriptedPlayer::forRunningGame(driver);
    BaseActivity& activity = runningActivity();
    player->playUntil(
        [&] { return activity.level() > 5 || activity.state() != BaseActivity::State::gamePlay; });
    // Level 6 means that five burgers are done. Stopping on a change of state as well keeps a run
    // that is out of time from playing on.
    EXPECT_EQ(activity.level(), 6);
    // At 10 a piece and 20 for the top bun, the orders hold 3, 4, 4, 5 and 7 pieces. A failed
    // burger or a wrong piece would lower the sum.
    EXPECT_EQ(activity.score(), 50 + 60 + 60 + 70 + 90);
}

// Two heights by three seeds make six runs, each with a driver of its own.
INSTANTIATE_TEST_SUITE_P(HeightsAndSeeds, VovedIdoRodareMenuPlay,
                         testing::Combine(testing::Values(720.0, 960.0), testing::Values(1U, 2U, 3U)));

// The title shows one finished burger for each level of the menu, in its order, at full size: burger k stands
// with the middle of its bottom bun's upper edge at x 128 + 256 k on the line a quarter of the way down.
TEST(VovedIdoRodareTitle, ItsBurgersStandAtFullSizeAlongTheQuarterLine) {
    inTitleAtEachHeight("VovedIdoRodare", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<const Burger*> burgers;
        // The search covers the whole stage, so burgers outside the title's picture are dropped
        // before they are counted.
        for (const Burger* burger : driver.findAll<Burger>()) {
            if (picture.contains(*burger)) burgers.push_back(burger);
        }
        ASSERT_EQ(burgers.size(), 5U);
        for (std::size_t k = 0; k < burgers.size(); ++k) {
            SCOPED_TRACE(k);
            const Point origin = burgers[k]->toStage();
            EXPECT_NEAR(origin.x, 128 + 256 * static_cast<double>(k), 0.01);
            EXPECT_NEAR(origin.y, std::floor(height / 4), 0.01);
            // A step of one unit in the burger must be one unit on the stage in both directions,
            // which rules out scaling as well as turning.
            EXPECT_NEAR(burgers[k]->toStage({1, 1}).x - origin.x, 1, 1e-9);
            EXPECT_NEAR(burgers[k]->toStage({1, 1}).y - origin.y, 1, 1e-9);
            EXPECT_TRUE(burgers[k]->completed());
        }
    });
}

}  // namespace
}  // namespace velko::vovedidorodare
