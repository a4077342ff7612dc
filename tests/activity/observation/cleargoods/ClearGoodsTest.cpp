#include <map>

#include "Player.h"
#include "activity/Colours.h"
#include "activity/GameFixture.h"

namespace velko::cleargoods {
namespace {

TEST(ClearGoodsShelves, ThreeOfEachKindAreDealtWithThreeSeatsLeftAndNoShelfAlreadySoldOut) {
    for (const auto& [cols, rows] : std::vector<std::pair<int, int>>{{2, 2}, {3, 2}, {4, 3}, {5, 3}}) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            Random random(seed);
            const Shelves shelves(cols, rows, random);
            ASSERT_EQ(shelves.dealt().size(), 3u * (cols * rows - 1));
            int empty = 0;
            for (int col = 0; col < cols; ++col) {
                for (int row = 0; row < rows; ++row) {
                    EXPECT_FALSE(shelves.isSoldOut({col, row}));
                    for (int order = 0; order < Shelves::NUMBER_FULL; ++order) {
                        empty += shelves.at({{col, row}, order}) == Shelves::EMPTY;
                    }
                }
            }
            EXPECT_EQ(empty, 3);
            for (int kind = 0; kind < shelves.kinds(); ++kind) {
                EXPECT_EQ(std::ranges::count_if(shelves.dealt(),
                                                [&](const Seat& seat) { return shelves.at(seat) == kind; }),
                          3);
            }
        }
    }
}

class ClearGoodsTest : public GameFixture<Game> {
protected:
    ClearGoodsTest() : GameFixture({.game = "ClearGoods"}) { player->startPlay(); }
};

TEST_F(ClearGoodsTest, AnItemDroppedOffTheShelvesOrOnAFullShelfGoesBackAndCostsNothing) {
    driver.waitUntil([this] { return isReady(game); });
    const PlayGround& board = game.playground();
    const Item& item = *board.items().front();
    const Point home = item.position();
    driver.drag(0.2s, {item.stageBounds().center(), board.toStage({-200, -200})});
    driver.wait(0.6s);
    EXPECT_EQ(item.position(), home);
    for (int col = 0; col < board.shelves().cols(); ++col) {
        for (int row = 0; row < board.shelves().rows(); ++row) {
            if (board.shelves().emptySeat({col, row}) || Cell{col, row} == item.seat.shelf) continue;
            carry(driver, game, item, {col, row}, 0.2s);
            driver.wait(0.6s);
            EXPECT_EQ(item.position(), home);
        }
    }
    EXPECT_EQ(activity.score(), 0);
}

TEST_F(ClearGoodsTest, EachShelfSoldOutBringsTenAndTheClearedUnitTwenty) {
    player->playUntil([this] { return activity.level() == 2; });
    EXPECT_EQ(activity.score(), 3 * 10 + 20);
    driver.waitUntil([this] { return isReady(game); });
    EXPECT_EQ(game.playground().shelves().cols(), 3);
    EXPECT_EQ(game.playground().items().size(), 15u);
}

// The twenty show as the unit is cleared; its level number waits for the next unit, a second later.
// The clock runs on between units and writes the bar anew each second, which shows the next level.
TEST_F(ClearGoodsTest, TheNextLevelShowsWithTheClocksNextSecond) {
    DashboardWatch watch(driver);
    player->playUntil([this] { return activity.level() == 2; });
    const std::string nextSecond = "TIME  " + std::to_string(activity.remainedTime() - 1);
    driver.wait(1.5s);
    ASSERT_TRUE(watch.levelReached(2) && watch.firstShows("LEVEL  2"));
    EXPECT_EQ(watch.firstShows("SCORE  50"), watch.levelReached(2));
    EXPECT_EQ(watch.firstShows("LEVEL  2"), watch.firstShows(nextSecond));
}

TEST_F(ClearGoodsTest, LevelsPastTheFifthDealFiveByThreeAgain) {
    for (const auto& [level, items] :
         std::vector<std::pair<int, std::size_t>>{{4, 33}, {5, 42}, {6, 42}, {9, 42}}) {
        game.prepare(level);
        EXPECT_EQ(game.playground().items().size(), items) << level;
    }
}

// The child sorts the goods by their pictures: the shop's floor round the shelf unit, its crates of produce,
// and the crates under the tutorial's shelves hold no patch of the red apple's own red, where a crate of
// apples would be taken for the apple of the shelves.
TEST(ClearGoodsShop, TheCratesOnTheFloorHoldNoAppleRed) {
    constexpr double NEAR = 12;
    constexpr int TRACE = 20;
    Driver driver({.game = "ClearGoods"});
    std::map<std::array<int, 3>, int> count;
    forEachSolidPixel(texture("item_01"), 255, [&count](const std::array<int, 3>& rgb) { ++count[rgb]; });
    const auto [r, g, b] = std::ranges::max_element(count, {}, [](const auto& c) { return c.second; })->first;
    const Color apple = static_cast<Color>(r << 16 | g << 8 | b);
    for (const auto& [name, top] :
         std::vector<std::pair<const char*, double>>{{"cleargoods_bg", 600}, {"shop_crates", 0}}) {
        const Texture crates = texture(name);
        int alike = 0;
        for (double y = top; y < crates.height(); y += 2) {
            for (double x = 1; x < crates.width(); x += 2)
                alike += colourDistance(shadeAt(crates, {x, y}).color, apple) < NEAR;
        }
        EXPECT_LT(alike, TRACE) << name;
    }
}

}  // namespace
}  // namespace velko::cleargoods
