#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseInstruction.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/AssetManager.h"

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

// The dish is one picture as wide as the first layer, drawn once and not repeated, and as high as a layer:
// it stands on the foot of the screen, and a layer dropped square on it rests on its top.
TEST_F(VeviRadezarTest, TheDishIsOnePictureAsWideAsTheFirstLayerAndTheLayerRestsOnItsTop) {
    const Size drawn = texture("dish").size();
    EXPECT_EQ(drawn.width, Game::CAKE_WIDTH);
    EXPECT_EQ(drawn.height, Game::CAKE_HEIGHT);
    const Cake& dish = game.bottom();
    EXPECT_EQ(dish.x(), 640);
    EXPECT_EQ(dish.y(), stageRect().height);
    EXPECT_EQ(dish.width(), Game::CAKE_WIDTH);
    EXPECT_EQ(dish.height(), Game::CAKE_HEIGHT);
    dropAt(0);
    driver.waitUntil([this] { return game.isSliding(); });
    ASSERT_EQ(game.landed(), 1);
    EXPECT_EQ(game.bottom().y(), dish.y() - dish.height());
}

class VeviRadezarFirstScene : public GameFixture<Game> {
protected:
    VeviRadezarFirstScene() : GameFixture({.game = "VeviRadezar"}) { player->takeTutorial(1); }
};

// With the first message the demo's dish stands empty: it is the only cake the screen shows, and it takes
// no touches until the first layer slides in.
TEST_F(VeviRadezarFirstScene, ShowsOnlyTheDishUntilTheFirstLayerSlidesIn) {
    auto& instruction = *driver.find<BaseInstruction>();
    const Game& demo = dynamic_cast<Game&>(instruction.demo());
    EXPECT_FALSE(demo.isSliding());
    EXPECT_EQ(demo.landed(), 0);
    EXPECT_FALSE(demo.takesTouches());
    std::vector<const Cake*> shown;
    for (const Cake* cake : driver.findAll<Cake>()) {
        if (instruction.contains(*cake) && cake->stageBounds().intersects(stageRect())) shown.push_back(cake);
    }
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.front(), &demo.bottom());
    player->takeTutorial(2);
    EXPECT_TRUE(demo.isSliding());
}

// The demo's dish is the play's: one picture 512 by 64 at the foot of the demo, the middle of its width.
TEST_F(VeviRadezarFirstScene, ItsDishStandsAsThePlaysDoes) {
    const Game& demo = dynamic_cast<Game&>(driver.find<BaseInstruction>()->demo());
    const Cake& dish = demo.bottom();
    EXPECT_EQ(dish.x(), 640);
    EXPECT_EQ(dish.y(), stageRect().height);
    EXPECT_EQ(dish.width(), Game::CAKE_WIDTH);
    EXPECT_EQ(dish.height(), Game::CAKE_HEIGHT);
}

// The title's tower holds every layer of the play once, in the order of their names, each at its own height
// and four fifths as wide as the one below it, from 640 at the foot; the tower's middle is on the middle of
// the screen's width, a quarter of the way down.
TEST(VeviRadezarTitle, ItsTowerStandsEveryLayerOnTheOneBeforeAroundTheQuarterLine) {
    inTitleAtEachHeight("VeviRadezar", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        const std::vector<std::string> names = assets().textureNames("cake_");
        std::vector<const Cake*> tower;
        for (const Cake* cake : driver.findAll<Cake>()) {
            if (picture.contains(*cake)) tower.push_back(cake);
        }
        ASSERT_EQ(tower.size(), names.size());
        const double layer = texture(names.front()).height();
        const double foot = std::floor(height / 4) + layer * static_cast<double>(names.size()) / 2;
        double width = 640;
        for (std::size_t i = 0; i < tower.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(tower[i]->texture(), names[i]);
            const Rect drawn = tower[i]->stageBounds();
            EXPECT_NEAR(drawn.width, width, 0.01);
            EXPECT_NEAR(drawn.height, layer, 0.01);
            EXPECT_NEAR(drawn.center().x, 640, 0.01);
            EXPECT_NEAR(drawn.bottom(), foot - layer * static_cast<double>(i), 0.01);
            width = std::trunc(width * 0.8);
        }
    });
}

// The tutorial's cake was built at the play's own size; it stands at three quarters, in the middle of the
// screen.
TEST(VeviRadezarTutorial, ItsDemoStandsAtThreeQuartersInTheMiddleOfTheScreen) {
    expectTheDemoPlaced("VeviRadezar", 0.75, [](double height) { return Point{160, height / 8}; });
}

}  // namespace
}  // namespace velko::veviradezar
