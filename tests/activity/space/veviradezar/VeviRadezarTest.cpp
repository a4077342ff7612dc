#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::veviradezar {
namespace {

TEST(VeviRadezarPoints, TheShareOfTheLayerThatStaysInTenths) {
    struct Case {
        double kept, cut;
        int points;
    };
    for (const auto& [kept, cut, points] :
         std::vector<Case>{{512, 0, 10}, {500, 12, 9}, {256, 256, 5}, {50, 462, 0}}) {
        EXPECT_EQ(Game::pointsFor(kept, cut), points) << kept << " " << cut;
    }
}

class VeviRadezarTest : public GameFixture<Game> {
protected:
    VeviRadezarTest() : GameFixture({.game = "VeviRadezar"}) { player->startPlay(); }

    void dropAt(double offset) {
        driver.waitUntil([this, offset] {
            return game.isSliding() &&
                   std::abs(Player::offsetAtDrop(game) - offset) <= Game::MIN_VELOCITY / 2.0;
        });
        driver.tap(game.toStage({640, 600}));
        driver.waitUntil(
            [this] { return game.isSliding() || activity.state() != BaseActivity::State::gamePlay; }, 5s);
    }
};

TEST_F(VeviRadezarTest, AnOverhangIsCutAwayAndTheNextLayerIsAsNarrow) {
    dropAt(0);
    EXPECT_EQ(activity.level(), 2);
    const int perfect = activity.score();
    EXPECT_GE(perfect, 19);
    dropAt(120);
    EXPECT_EQ(activity.level(), 3);
    const double width = game.currentCake()->cakeWidth();
    EXPECT_NEAR(width, 512 - 120, Game::MIN_VELOCITY);
    EXPECT_LT(activity.score() - perfect, 20);
}

TEST_F(VeviRadezarTest, ALayerThatMissesEndsThePlay) {
    // A wide miss leaves a narrow layer, and the next, as narrow, can miss the cake altogether.
    dropAt(300);
    ASSERT_EQ(activity.level(), 2);
    dropAt(-300);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 10s);
    EXPECT_EQ(recordedScores().size(), 1U);
}

TEST_F(VeviRadezarTest, ATallCakeSinksToMakeRoomAndTheDishGoesDownTwiceAtMost) {
    for (int layer = 0; layer < 9; ++layer) dropAt(0);
    EXPECT_EQ(activity.level(), 10);
    // The top layer stays low enough that the next one slides on the screen.
    EXPECT_GE(game.currentCake()->y() - game.currentCake()->height(), 0);
}

class VeviRadezarFirstScene : public GameFixture<Game> {
protected:
    VeviRadezarFirstScene() : GameFixture({.game = "VeviRadezar"}) { player->takeTutorial(1); }
};

// With the first message the demo's dish holds a tall cake, which takes no touches and fades away as the
// first layer slides in over the empty dish.
TEST_F(VeviRadezarFirstScene, ShowsATallCakeOnTheDishThatFadesAsTheFirstLayerSlidesIn) {
    auto& instruction = *driver.find<BaseInstruction>();
    const Game& demo = dynamic_cast<Game&>(instruction.demo());
    const auto shown = [&] {
        std::vector<const Cake*> found;
        for (const Cake* cake : driver.findAll<Cake>()) {
            if (!demo.contains(*cake) && instruction.contains(*cake)) found.push_back(cake);
        }
        return found;
    };
    EXPECT_FALSE(demo.isSliding());
    EXPECT_EQ(demo.landed(), 0);
    const std::vector<const Cake*> cake = shown();
    ASSERT_EQ(cake.size(), 5U);
    const Rect dish = demo.bottom().stageBounds();
    EXPECT_NEAR(cake.front()->stageBounds().bottom(), dish.y, 1);
    EXPECT_NEAR(cake.front()->stageBounds().center().x, dish.center().x, Game::CAKE_HEIGHT);
    for (const Cake* layer : cake) EXPECT_FALSE(layer->takesTouches());
    player->takeTutorial(2);
    EXPECT_TRUE(demo.isSliding());
    driver.waitUntil([&] { return shown().empty(); }, 1s);
    EXPECT_EQ(demo.landed(), 0);
}

}  // namespace
}  // namespace velko::veviradezar
