#include "activity/thinking/darud/Game.h"

#include <deque>
#include <map>
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/LayoutWatch.h"
#include "app/view/base/BaseDashBoard.h"

namespace velko::darud {
namespace {

class DarudTest : public GameFixture<Game> {
protected:
    explicit DarudTest(DriverOptions options = {.game = "Darud"}) : GameFixture(std::move(options)) {
        player->startPlay();
    }

    Player& hands() { return static_cast<Player&>(*player); }
    void waitToAim() {
        driver.waitUntil([this] { return game.hanging() && game.canAim(); });
    }
    /// Lets every hanging fruit go at one of two places, by whether it is of `type`.
    void dropSorted(int type, double typeX, double otherX) {
        waitToAim();
        hands().drop(game, game.hanging()->type() == type ? typeX : otherX);
    }
};

TEST_F(DarudTest, EachStageDealsItsFruitsInTypeOrderBeforeTheShuffle) {
    const std::map<int, std::vector<int>> counts{{1, {12, 4}}, {2, {12, 6, 1}}, {3, {18, 12, 3, 1}}};
    for (const auto& [stage, expected] : counts) {
        std::vector<int> seen(expected.size());
        const std::vector<int> types = Game::stageTypes(stage);
        for (const int type : types) ++seen.at(type - 1);
        EXPECT_EQ(seen, expected) << stage;
        EXPECT_TRUE(std::ranges::is_sorted(types)) << stage;
    }
}

TEST_F(DarudTest, TheQueueRunsThroughTheStagesAndBackToTheFirst) {
    // Each stage as its first fruit hangs, with what is left of its queue.
    std::vector<std::pair<int, int>> stages{{game.stage(), std::ssize(game.queue())}};
    for (int drop = 0; drop < 200 && stages.size() < 4; ++drop) {
        waitToAim();
        if (game.stage() != stages.back().first) stages.emplace_back(game.stage(), std::ssize(game.queue()));
        // Played well, so that the box does not overflow.
        hands().drop(game, bestDrop(game));
    }
    EXPECT_EQ(stages, (std::vector<std::pair<int, int>>{{1, 15}, {2, 18}, {3, 33}, {1, 15}}));
}

TEST_F(DarudTest, TheWatchStartsByTheCircleButEndsThePlayByThePicture) {
    const auto pictures = textures("fruit_");
    const auto cherry = make<Fruit>(pictures, 1);
    const double radius = Fruit::RADII[0];
    EXPECT_EQ(cherry->width(), 2 * radius);
    EXPECT_EQ(cherry->height(), 2 * radius);
    struct Case {
        double y;
        double rotation;
        bool dropped;
        bool overByCircle;
        bool overByPicture;
    };
    for (const auto& [y, rotation, dropped, overByCircle, overByPicture] : std::vector<Case>{
             {Game::DEADLINE + radius - 1, 0, true, true, true},
             {Game::DEADLINE + radius, 0, true, false, false},
             {Game::DEADLINE + radius + 5, PI / 4, true, false, true},
             {Game::DEADLINE, 0, false, false, false},
         }) {
        cherry->setPosition({640, y});
        cherry->setRotation(rotation);
        cherry->isDropped = dropped;
        EXPECT_EQ(Game::isOverTheLine(*cherry), overByCircle) << y << " " << rotation;
        EXPECT_EQ(Game::showsOverTheLine(*cherry), overByPicture) << y << " " << rotation;
    }
}

TEST_F(DarudTest, EachFruitIsExactlyAsLargeAsItsCircleAndShowsNothingOutsideIt) {
    const auto pictures = textures("fruit_");
    ASSERT_EQ(pictures.size(), Fruit::RADII.size());
    for (int type = 1; type <= std::ssize(pictures); ++type) {
        const auto fruit = make<Fruit>(pictures, type);
        const double radius = fruit->radius();
        EXPECT_EQ(fruit->width(), 2 * radius) << type;
        EXPECT_EQ(fruit->height(), 2 * radius) << type;
        // A stem or a leaf beyond the circle would show through a wall, or off the screen, once it has
        // rolled.
        double farthest = 0;
        const Texture& picture = pictures[type - 1];
        for (double y = 0.5; y < picture.height(); ++y) {
            for (double x = 0.5; x < picture.width(); ++x) {
                if (picture.alphaAt({x, y}) >= 0.25)
                    farthest = std::max(farthest, std::hypot(x - radius, y - radius));
            }
        }
        EXPECT_LE(farthest, radius + 1) << type;
    }
}

TEST_F(DarudTest, ADragAgainstAWallStopsThereAndTheNextMoveFollowsTheFinger) {
    waitToAim();
    const auto [low, high] = game.aimLimits();
    const double fruitY = game.hanging()->y();
    driver.down({640, fruitY});
    driver.move({-400, fruitY});
    EXPECT_EQ(game.hanging()->x(), low);
    driver.move({300, fruitY});
    EXPECT_EQ(game.hanging()->x(), 300);
    driver.move({2000, fruitY});
    EXPECT_EQ(game.hanging()->x(), high);
    EXPECT_EQ(game.hanging()->y(), fruitY);
    driver.up();
    EXPECT_FALSE(game.canAim());
}

/// The play's first minute and a half, on a short and a tall screen.
class DarudScreensTest : public DarudTest, public testing::WithParamInterface<int> {
protected:
    DarudScreensTest() : DarudTest({.game = "Darud", .size = {1280, GetParam()}}) {}
};

TEST_P(DarudScreensTest, EveryFruitHangsJustUnderTheDashboard) {
    const Rect dashboard = driver.find<BaseDashBoard>()->stageBounds();
    ASSERT_EQ(dashboard.y + dashboard.height, Game::DEADLINE);
    std::set<int> types;
    const Fruit* seen = nullptr;
    player->playUntil([&] {
        if (game.hanging() && game.hanging() != seen) {
            seen = game.hanging();
            types.insert(seen->type());
            EXPECT_EQ(seen->stageBounds().y, Game::DEADLINE) << "type " << seen->type();
        }
        return engineTime() > 90s;
    });
    EXPECT_GE(types.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(, DarudScreensTest, testing::Values(720, 960));

TEST_P(DarudScreensTest, FruitsComeToRestInsideTheWallsAndOnTheFloor) {
    const Rect stage = stageRect();
    const Rect inside = stage.inflated(-Game::WALL_THICKNESS, 0);
    // A fruit that has just grown overlaps its neighbours and the walls until the next steps push it clear;
    // one that stays a second where it is has come to rest.
    constexpr std::size_t SECOND = 30;
    std::map<const Fruit*, std::deque<double>> beyond;
    double deepest = 0;
    // The box may overflow before the time is up.
    std::size_t most = 0;
    Driver::Hooked hooked = driver.aroundEachFrame([&](const Action& logic) {
        logic();
        most = std::max(most, game.fruits().size());
        for (const auto& fruit : game.fruits()) {
            const double r = fruit->radius();
            const double past = std::max({inside.x - (fruit->x() - r), fruit->x() + r - inside.right(),
                                          fruit->y() + r - (stage.bottom() - Game::WALL_THICKNESS)});
            std::deque<double>& last = beyond[fruit.get()];
            last.push_back(past);
            if (last.size() > SECOND) last.pop_front();
            if (last.size() == SECOND) deepest = std::max(deepest, std::ranges::min(last));
        }
    });
    player->playUntil([&] { return engineTime() > 150s; });
    hooked.drop();
    EXPECT_LT(deepest, 1);
    EXPECT_GE(most, 8u);
}

TEST_F(DarudTest, TwoCherriesThatMeetBecomeAGrapeForTwoPoints) {
    const auto [low, high] = game.aimLimits();
    const auto cherries = [this] {
        return std::ranges::count_if(game.fruits(), [](const auto& fruit) { return fruit->type() == 1; });
    };
    while (cherries() < 1) dropSorted(1, low, high);
    const int score = activity.score();
    const auto fruits = game.fruits().size();
    while (game.hanging() == nullptr || game.hanging()->type() != 1 || !game.canAim()) {
        waitToAim();
        if (game.hanging()->type() != 1) hands().drop(game, high);
    }
    hands().drop(game, game.fruits().front()->type() == 1 ? game.fruits().front()->x() : low);
    driver.waitUntil([&] { return activity.score() > score; });
    EXPECT_EQ(activity.score(), score + 2);
    EXPECT_GE(std::ranges::count_if(game.fruits(), [](const auto& fruit) { return fruit->type() == 2; }), 1);
    EXPECT_LE(game.fruits().size(), fruits + 1);
}

/// A tall box, where the player makes a watermelon soonest.
class DarudTallTest : public DarudTest {
protected:
    DarudTallTest() : DarudTest({.game = "Darud", .size = {1280, 960}}) {}
};

TEST_F(DarudTallTest, AWatermelonBringsTwelveAndHalfASecondLaterFifty) {
    // Each change of the score, with when it came.
    std::vector<std::pair<Seconds, int>> changes;
    int score = activity.score();
    Driver::Hooked hooked = driver.aroundEachFrame([&](const Action& logic) {
        logic();
        if (activity.score() != score) changes.emplace_back(engineTime(), activity.score() - score);
        score = activity.score();
    });
    const auto melons = [this] {
        return std::ranges::count_if(game.fruits(),
                                     [this](const auto& fruit) { return fruit->type() == game.types(); });
    };
    player->playUntil([&] { return melons() > 0; });
    ASSERT_EQ(melons(), 1) << "score " << activity.score();
    const Seconds made = engineTime();
    driver.wait(1s);
    hooked.drop();

    const auto twelve = std::ranges::find_if(changes, [&](const auto& change) {
        return change.second == 2 * (game.types() - 1) && made - change.first < 1s;
    });
    ASSERT_NE(twelve, changes.end());
    const bool fiftyFollows = std::ranges::any_of(changes, [&](const auto& change) {
        return change.second >= 50 && std::abs((change.first - twelve->first - 0.5s).count()) < 0.05;
    });
    EXPECT_TRUE(fiftyFollows);
}

// The fruit in the box and its walls are not touched: a touch anywhere aims and drops. As pieces that took
// touches, fruit piled over the deadline lay under the dashboard's boxes.
TEST_F(DarudTest, TheFruitAndTheWallsTakeNoTouchesOfTheirOwn) {
    for (int i = 0; i < 3; ++i) dropSorted(1, 400, 900);
    driver.wait(2s);
    ASSERT_FALSE(game.fruits().empty());
    for (const auto& fruit : game.fruits()) EXPECT_FALSE(fruit->takesTouches());
    const Fruit& resting = *game.fruits().front();
    waitToAim();
    const Fruit* hanging = game.hanging();
    driver.tap(game.toStage(resting.position()));
    driver.wait(0.5s);
    EXPECT_NE(game.hanging(), hanging) << "a touch on a resting fruit drops the hanging one";
}

TEST_F(DarudTest, AnOverflowEndsThePlayOnceAndStopsTheBox) {
    // Everything let go where it hangs piles up in the middle until the box overflows; the last fruits are
    // still falling as the play ends.
    Seconds watched{};
    while (!game.hasEnded() && activity.state() == BaseActivity::State::gamePlay) {
        if (game.canAim()) driver.tap(game.toStage(game.hanging()->position()));
        driver.wait(0.1s);
        if (game.hasEnded()) break;
        watched = game.watchRunning() ? watched + Seconds(0.1) : Seconds{};
    }
    ASSERT_TRUE(game.hasEnded());
    // The watch ran its five seconds without a break.
    EXPECT_GE(watched, 4.5s);
    EXPECT_EQ(activity.state(), BaseActivity::State::wait);
    EXPECT_GT(activity.remainedTime(), 0);

    std::vector<Point> where;
    for (const auto& fruit : game.fruits()) where.push_back(fruit->position());
    driver.wait(1s);
    for (std::size_t i = 0; i < where.size(); ++i) EXPECT_EQ(game.fruits()[i]->position(), where[i]) << i;
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    EXPECT_EQ(recordedScores().size(), 1u);
}

}  // namespace
}  // namespace velko::darud
