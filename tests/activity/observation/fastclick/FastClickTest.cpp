#include <algorithm>
#include <cmath>
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::fastclick {
namespace {

TEST(FastClickPoints, AYoungFlowerPaysMoreAndEveryFlowerPaysOne) {
    const std::vector<std::pair<int, int>> cases{{112, 20}, {111, 19}, {107, 19}, {106, 18},
                                                 {56, 10},  {11, 1},   {5, 1},    {0, 1}};
    for (const auto& [framesLeft, points] : cases) EXPECT_EQ(pointsFor(framesLeft), points) << framesLeft;
}

class FastClickTest : public GameFixture<Game> {
protected:
    explicit FastClickTest(Size size = {1280, 720}) : GameFixture({.game = "FastClick", .size = size}) {}

    Circle& nextFlower() {
        const std::size_t showing = game.circles().size();
        const Circle* newest = showing ? game.circles().back().get() : nullptr;
        driver.waitUntil([&] { return !game.circles().empty() && game.circles().back().get() != newest; });
        return *game.circles().back();
    }
};

TEST_F(FastClickTest, AFlowerGrowsForHalfItsLifeAndShrinksThroughTheRest) {
    Circle& flower = *game.add<Circle>();
    EXPECT_EQ(flower.radius(), Circle::MIN_RAD);
    std::vector<int> radii;
    for (int frame = 0; frame < Circle::TOTAL_COUNT + 3; ++frame) {
        flower.update();
        radii.push_back(flower.radius());
    }
    EXPECT_EQ(std::ranges::max(radii), 126);
    EXPECT_EQ(Circle::MAX_RAD, 126);
    EXPECT_EQ(radii[54], 126);
    EXPECT_EQ(radii[55], 124);
    EXPECT_EQ(radii.back(), 12);
    EXPECT_EQ(flower.counter(), 0);
    EXPECT_EQ(flower.bounds().size(), (Size{24, 24}));
}

TEST_F(FastClickTest, ATouchedFlowerPaysItsPointsAndVanishesAtOnce) {
    player->startPlay();
    Circle& flower = nextFlower();
    const int framesLeft = flower.counter();
    driver.sounds();
    driver.tap(flower.stageBounds().center());
    EXPECT_THAT(driver.sounds(), testing::ElementsAre("waterdrip"));
    EXPECT_EQ(flower.parent(), nullptr);
    EXPECT_TRUE(
        std::ranges::none_of(game.circles(), [&](const auto& shown) { return shown.get() == &flower; }));
    // Down and up take a frame each.
    EXPECT_EQ(activity.score(), pointsFor(framesLeft - 2));

    // An old flower pays little; the lawn beside the flowers nothing.
    driver.wait(2.5s);
    Circle& old = *game.circles().front();
    const int before = activity.score();
    const int oldLeft = old.counter();
    driver.tap(old.stageBounds().center());
    EXPECT_EQ(activity.score() - before, pointsFor(oldLeft - 2));
    EXPECT_LT(pointsFor(oldLeft - 2), 10);
    const int after = activity.score();
    for (int col = 0; col < Game::COLS; ++col) {
        const Point corner = game.toStage(Game::cellCenter({col, 0}) + Point{120, 120});
        if (!game.circles().empty()) driver.tap(corner);
    }
    EXPECT_GE(activity.score(), after);
}

TEST_F(FastClickTest, TheLawnStopsTakingTouchesAtTheTimeOutAndIsClearedBehindTheCurtain) {
    player->startPlay();
    driver.wait(59.9s);
    driver.waitUntil([&] { return activity.state() == BaseActivity::State::wait; });
    ASSERT_FALSE(game.circles().empty());
    const Circle* newest = game.circles().back().get();
    driver.tap(newest->stageBounds().center());
    EXPECT_EQ(activity.score(), 0);
    driver.wait(1s);
    EXPECT_NE(game.circles().back().get(), newest) << "the flowers keep coming behind the curtain";
    player->playToTheEnd();
    EXPECT_TRUE(game.circles().empty());
    EXPECT_THAT(recordedScores(), testing::ElementsAre(BaseActivity::PATIENCE_SCORE));
}

TEST_F(FastClickTest, TheTutorialGoesOnAfterTheTenthFlowerWithoutANextArrow) {
    player->takeTutorial(2);
    auto& tutorial = *driver.find<Tutorial<Game>>();
    Game& demo = tutorial.demo();
    for (int touched = 0; touched < 10; ++touched) {
        EXPECT_FALSE(tutorial.nextArrow().visible());
        EXPECT_EQ(tutorial.scene(), 2);
        driver.waitUntil([&] { return !demo.circles().empty(); });
        driver.tap(demo.circles().back()->stageBounds().center());
    }
    driver.waitUntil([&] { return tutorial.scene() == 3; }, 1s);
    EXPECT_FALSE(demo.takesTouches());
    driver.wait(Game::CREATION_TIME);
    EXPECT_FALSE(demo.circles().empty()) << "the flowers run on through every scene";
}

// How a piece of the lawn looks on the screen.
struct Look {
    const Node* node;
    bool visible;
    double alpha;
    Color tint;
    ColorMode colorMode;
    std::optional<Filter> filter;
    std::optional<Rect> drawn;
    /// Of what a picture shows, which any change to it raises; a container has none.
    std::optional<std::uint64_t> revision;

    bool operator==(const Look&) const = default;
};

/// Everything on the board but the flowers, and the points that float up from them.
std::vector<Look> lawn(const Node& root) {
    std::vector<Look> looks;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if (dynamic_cast<const Circle*>(&node) || node.isTransient()) return;
        Look look{&node, node.visible(), node.alpha(), node.tint(), node.colorMode(), node.filter()};
        if (const std::optional<Rect> content = node.content()) {
            look.drawn = node.transformTo(engine().stage()).map(*content);
            look.revision = node.revision();
        }
        looks.push_back(look);
        for (const auto& child : node.children()) visit(*child);
    };
    visit(root);
    return looks;
}

// Spotting a flower as it comes up is the game: no bed may give it away, before it comes or while it shows.
TEST_F(FastClickTest, TheBedsLookTheSameWhetherOrNotAFlowerShowsInThem) {
    player->startPlay();
    const std::vector<Look> before = lawn(game);
    std::set<const Circle*> seen;
    for (int frame = 0; frame < 150; ++frame) {
        driver.step();
        for (const auto& circle : game.circles()) seen.insert(circle.get());
        const std::vector<Look> now = lawn(game);
        ASSERT_EQ(now.size(), before.size()) << "frame " << frame;
        const auto [changed, was] = std::ranges::mismatch(now, before);
        ASSERT_TRUE(changed == now.end())
            << typeid(*changed->node).name() << " changed in frame " << frame << ": visible " << was->visible
            << " to " << changed->visible << ", with " << game.circles().size() << " flowers showing";
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Game::POOL_SIZE));
}

// The cells take turns in one shuffled order, so two showing flowers never share one.
class FastClickGrid : public FastClickTest, public testing::WithParamInterface<int> {
protected:
    FastClickGrid() : FastClickTest({1280, static_cast<double>(GetParam())}) {}
};

TEST_P(FastClickGrid, EveryCellTakesItsTurnBeforeAnyComesBack) {
    const int rows = GetParam() == 720 ? 2 : 3;
    EXPECT_EQ(Game::rows(), rows);
    player->startPlay();
    const int cells = rows * Game::COLS;
    std::vector<Point> spawned;
    while (static_cast<int>(spawned.size()) < 2 * cells) {
        const Circle& flower = nextFlower();
        spawned.push_back(flower.position());
        std::set<std::pair<double, double>> shown;
        for (const auto& circle : game.circles()) shown.insert({circle->x(), circle->y()});
        ASSERT_EQ(shown.size(), game.circles().size());
    }
    for (int i = 0; i < cells; ++i) EXPECT_EQ(spawned[i], spawned[i + cells]);
    std::set<std::pair<double, double>> first;
    for (int i = 0; i < cells; ++i) first.insert({spawned[i].x, spawned[i].y});
    EXPECT_EQ(static_cast<int>(first.size()), cells);
    for (const auto& [x, y] : first) {
        EXPECT_EQ(std::fmod(x - Game::CELL_SIZE / 2, Game::CELL_SIZE), 0);
        EXPECT_EQ(std::fmod(y - Game::TOP - Game::CELL_SIZE / 2, Game::CELL_SIZE), 0);
        EXPECT_LE(y + 126, GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, FastClickGrid, testing::Values(720, 960));

// The title's ten flowers stand in a row on the quarter line, 128 apart from x 128, at their own size, each
// two frames of life older than the one before; through a whole life each blooms and withers and starts
// again.
TEST_P(FastClickGrid, TheTitlesFlowersStandInARowOnTheQuarterLineAndBloomOutOfStep) {
    const auto* title = driver.find<BaseTitle>();
    ASSERT_NE(title, nullptr);
    std::vector<Circle*> row;
    for (Circle* flower : driver.findAll<Circle>()) {
        if (title->picture().contains(*flower)) row.push_back(flower);
    }
    ASSERT_EQ(row.size(), 10U);
    std::ranges::sort(row, {}, [](const Circle* flower) { return flower->toStage().x; });
    for (int i = 0; i < 10; ++i) {
        const Point at = row[i]->toStage();
        EXPECT_NEAR(at.x, 128.0 * (i + 1), 1e-6) << i;
        EXPECT_NEAR(at.y, std::floor(GetParam() / 4.0), 1e-6) << i;
        EXPECT_NEAR(row[i]->stageBounds().width, 2 * row[i]->radius(), 2) << i;
    }
    for (int i = 1; i < 10; ++i) EXPECT_EQ(row[i - 1]->counter() - row[i]->counter(), 2) << i;
    std::vector<int> largest(10, 0);
    for (int frame = 0; frame < 2 * Circle::TOTAL_COUNT; ++frame) {
        driver.step();
        for (int i = 0; i < 10; ++i) largest[i] = std::max(largest[i], row[i]->radius());
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(largest[i], Circle::MAX_RAD) << i;
}

// The title's garden lies under the row, in the strip above the band, and takes no touch. The flowers bloom
// over it as they grow, so it hides none of them; but it lays no ink where a flower springs up, so that each
// starts small on the bare lawn, nor on the back control's corner.
TEST_P(FastClickGrid, TheTitlesGardenLiesBehindTheRowAndLeavesTheLawnBareWhereEachFlowerSpringsUp) {
    const auto* title = driver.find<BaseTitle>();
    ASSERT_NE(title, nullptr);
    const Image* garden =
        pictureIn(driver, title->picture(), GetParam() < 960 ? "title_garden_low" : "title_garden");
    ASSERT_NE(garden, nullptr);
    EXPECT_FALSE(garden->takesTouches());
    EXPECT_GE(garden->stageBounds().y, 0);
    EXPECT_EQ(inkOver(*garden, BaseDashBoard::backControlBox()), 0);
    const Rect stage = stageRect();
    EXPECT_EQ(inkOver(*garden, Rect::between({0, std::floor(stage.height / 4)}, stage.at(BOTTOM_RIGHT))), 0)
        << "into the band";
    // Room round a flower at its birth, so that the lawn shows all round it.
    constexpr double ROOM = 12;
    int flowers = 0;
    for (const Circle* flower : driver.findAll<Circle>()) {
        if (!title->picture().contains(*flower)) continue;
        ++flowers;
        EXPECT_LT(layerIn(title->picture(), *garden), layerIn(title->picture(), *flower));
        const Point at = flower->toStage();
        const double reach = Circle::MIN_RAD + ROOM;
        EXPECT_EQ(inkOver(*garden, Rect{at.x - reach, at.y - reach, 2 * reach, 2 * reach}), 0) << at.x;
    }
    EXPECT_EQ(flowers, 10);
}

}  // namespace
}  // namespace velko::fastclick
