#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Image.h"

namespace velko::tilemaster {
namespace {

TEST(TileMasterKinds, KindsAreTheCombinationsOfTheShuffledColoursInOrder) {
    const std::vector<Color> colors{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const auto pairs = combinations(colors, 2);
    ASSERT_EQ(pairs.size(), 45u);
    EXPECT_EQ(pairs[0], (std::vector<Color>{1, 2}));
    EXPECT_EQ(pairs[1], (std::vector<Color>{1, 3}));
    EXPECT_EQ(pairs[2], (std::vector<Color>{1, 4}));
    // The fourth level: eight kinds of five, of which the last two change the colour before the last too.
    const auto fives = combinations(colors, 5);
    ASSERT_EQ(fives.size(), 252u);
    EXPECT_EQ(fives[5], (std::vector<Color>{1, 2, 3, 4, 10}));
    EXPECT_EQ(fives[6], (std::vector<Color>{1, 2, 3, 5, 6}));
    EXPECT_EQ(fives[7], (std::vector<Color>{1, 2, 3, 5, 7}));
    for (const auto& [n, k, ways] :
         std::vector<std::tuple<int, int, long long>>{{10, 1, 10}, {10, 5, 252}, {10, 9, 10}}) {
        EXPECT_EQ(choose(n, k), ways);
        EXPECT_EQ(std::ssize(combinations(std::vector<Color>(n, 0), k)), ways);
    }
}

/// The kinds of parasol pictures.
constexpr int KINDS = 8;

// The title's parasols fill the top half in 128-unit cells, ten columns and the rows rounded to the nearest,
// each kind in turn in reading order, and each spins by its own small step every frame.
TEST(TileMasterTitle, ItsParasolsFillTheTopHalfCellByCellAndSpin) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "TileMaster", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<const Image*> parasols;
        for (const Image* image : driver.findAll<Image>()) {
            if (image->visible() && picture.contains(*image)) parasols.push_back(image);
        }
        const int rows = static_cast<int>(std::round(height / 2 / 128));
        ASSERT_EQ(std::ssize(parasols), 10 * rows) << height;
        const auto middleOf = [](const Image* image) {
            return image->toStage(image->localBounds().center());
        };
        std::ranges::sort(parasols, {}, [&](const Image* image) {
            const Point at = middleOf(image);
            return std::pair{std::round(at.y), at.x};
        });
        std::vector<double> turned;
        for (int i = 0; i < std::ssize(parasols); ++i) {
            const Point at = middleOf(parasols[i]);
            EXPECT_NEAR(at.x, 128 * (i % 10) + 64, 1e-6) << height << " parasol " << i;
            EXPECT_NEAR(at.y, 128 * (i / 10) + 64, 1e-6) << height << " parasol " << i;
            if (i >= KINDS) {
                EXPECT_EQ(parasols[i]->texture(), parasols[i - KINDS]->texture()) << height;
            }
            for (int j = std::max(0, i - KINDS + 1); j < i; ++j) {
                EXPECT_FALSE(parasols[i]->texture() == parasols[j]->texture())
                    << height << " " << j << " " << i;
            }
            turned.push_back(parasols[i]->rotation());
        }
        driver.step();
        for (int i = 0; i < std::ssize(parasols); ++i) {
            const double step = parasols[i]->rotation() - turned[i];
            EXPECT_GE(step, 0) << height << " parasol " << i;
            EXPECT_LE(step, 0.05) << height << " parasol " << i;
        }
    }
}

class TileMasterTest : public GameFixture<Game> {
protected:
    TileMasterTest() : GameFixture({.game = "TileMaster"}) { player->startPlay(); }

    const PlayGround2& board() const { return game.playground(); }

    /// Parasols in sight, of one kind or of another.
    std::vector<const Parasol*> inSightWhere(const std::function<bool(const Parasol&)>& wanted) {
        driver.waitUntil([&] {
            return std::ranges::count_if(board().parasols(),
                                         [&](const auto& p) { return inSight(*p) && wanted(*p); }) >= 3;
        });
        std::vector<const Parasol*> found;
        for (const Ptr<Parasol>& parasol : board().parasols()) {
            if (inSight(*parasol) && wanted(*parasol)) found.push_back(parasol.get());
        }
        return found;
    }
    void tap(const Parasol& parasol) { driver.tap(parasol.stageBounds().center()); }
    /// Clears triples until only so many parasols are left.
    void clearUntil(std::size_t left) {
        while (board().parasols().size() > left) {
            driver.waitUntil([this] { return isReady(game) && !tripleInSight(game).empty(); });
            for (const Parasol* parasol : tripleInSight(game)) tap(*parasol);
            driver.waitUntil([this] { return board().selection().empty() && isReady(game); });
        }
    }
};

TEST_F(TileMasterTest, LevelsDealTheirKindsInTriplesAndRepeatTheFourthForEver) {
    for (const auto& [level, types, parasols] : std::vector<std::tuple<int, int, std::size_t>>{
             {1, 3, 18}, {2, 5, 30}, {3, 7, 63}, {4, 8, 72}, {5, 8, 72}, {9, 8, 72}}) {
        game.prepare(level);
        EXPECT_EQ(board().parasols().size(), parasols) << level;
        EXPECT_EQ(std::ssize(board().kinds()), types) << level;
        for (int type = 0; type < types; ++type) {
            EXPECT_EQ(
                std::ranges::count_if(board().parasols(), [type](const auto& p) { return p->type == type; }) %
                    3,
                0);
        }
    }
    // Two colours a kind: the first shuffled colour is common to all, on every other wedge.
    game.prepare(1);
    const auto& kinds = board().kinds();
    EXPECT_EQ(kinds[0][0], kinds[1][0]);
    EXPECT_EQ(kinds[0][0], kinds[2][0]);
    EXPECT_NE(kinds[0][1], kinds[1][1]);
}

TEST_F(TileMasterTest, APickedParasolTappedAgainIsLetGoAtNoCost) {
    const Parasol& first = *inSightWhere([](const Parasol&) { return true; }).front();
    tap(first);
    EXPECT_TRUE(first.selected());
    tap(first);
    EXPECT_FALSE(first.selected());
    EXPECT_TRUE(board().selection().empty());
    EXPECT_EQ(activity.score(), 0);
}

TEST_F(TileMasterTest, AWrongPickClearsThePickAfterAMomentInWhichTapsAreIgnored) {
    const std::vector<const Parasol*> same = inSightWhere([](const Parasol&) { return true; });
    const Parasol& first = *same.front();
    const Parasol& second =
        **std::ranges::find_if(same, [&](const Parasol* p) { return p != &first && p->type == first.type; });
    const Parasol& other =
        **std::ranges::find_if(same, [&](const Parasol* p) { return p->type != first.type; });
    tap(first);
    tap(second);
    tap(other);
    EXPECT_FALSE(other.selected()) << "the wrong one never glows";
    EXPECT_TRUE(board().selection().empty());
    EXPECT_EQ(activity.score(), 0) << "a wrong pick at 0 leaves 0";
    tap(first);
    EXPECT_TRUE(board().selection().empty()) << "the tap fell within the moment";
    driver.wait(0.4s);
    EXPECT_FALSE(first.selected());
    EXPECT_FALSE(second.selected());
    EXPECT_TRUE(isReady(game));
}

TEST_F(TileMasterTest, ATriplePaysFourAndTheClearedLevelAHundredOnceTheLastHasFlown) {
    clearUntil(18 - 3);
    EXPECT_EQ(activity.score(), 4);
    clearUntil(3);
    const std::vector<const Parasol*> last = tripleInSight(game);
    ASSERT_EQ(last.size(), 3u);
    for (const Parasol* parasol : last) tap(*parasol);
    EXPECT_EQ(activity.score(), 6 * 4);
    driver.wait(0.8s);
    EXPECT_EQ(activity.level(), 1) << "the last triple is still flying";
    driver.wait(0.2s);
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(activity.score(), 6 * 4 + 100);
    const int left = activity.remainedTime();
    driver.waitUntil([this] { return !board().parasols().empty() && board().parasols().front()->onStage(); });
    EXPECT_THAT(activity.remainedTime(), testing::AllOf(testing::Le(left - 1), testing::Ge(left - 3)));
    EXPECT_EQ(board().parasols().size(), 30u);
}

// Eight rows start below the screen, the last ones lower than twice its height: none may get past the walls.
TEST_F(TileMasterTest, EveryParasolOfTheLargestLevelRisesBetweenTheWalls) {
    game.prepare(4);
    game.start(4);
    driver.wait(15s);
    for (const Ptr<Parasol>& parasol : board().parasols()) {
        const Point middle = parasol->position();
        EXPECT_GE(middle.x, PlayGround2::WALL_THICKNESS);
        EXPECT_LE(middle.x, 1280 - PlayGround2::WALL_THICKNESS);
        EXPECT_GE(middle.y, PlayGround2::WALL_THICKNESS);
    }
}

// The last triple of a level flies on past the time-out: its hundred points count, and no level follows.
TEST_F(TileMasterTest, ALevelClearedAfterTheTimeOutCountsButStartsNoOther) {
    clearUntil(3);
    driver.waitUntil([this] { return activity.remainedTime() <= 1; }, 200s);
    driver.wait(0.5s);
    const int before = activity.score();
    for (const Parasol* parasol : tripleInSight(game)) tap(*parasol);
    driver.waitUntil([this] { return activity.state() != BaseActivity::State::gamePlay; });
    driver.wait(1.5s);
    EXPECT_EQ(activity.score(), before + 4 + 100);
    EXPECT_EQ(activity.level(), 1);
    EXPECT_FALSE(game.takesTouches());
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    driver.wait(3s);
    EXPECT_TRUE(board().parasols().empty());
    EXPECT_EQ(recordedScores().size(), 1u);
}

// The tutorial's demo is a live board of level 1 at its own size from the screen's corner, so its parasols
// crowd under the top edge as in play; the band lies over the highest of them.
TEST(TileMasterTutorial, TheDemoStandsAtItsOwnSizeAsThePlayDoes) {
    expectTheDemoPlaced("TileMaster", 1, [](double) { return Point{}; });
}

}  // namespace
}  // namespace velko::tilemaster
