#include <functional>

#include "Player.h"
#include "TestSeed.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseInstruction.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Image.h"
#include "engine/skeleton/Armature.h"

namespace velko::rocketlauncher {
namespace {

TEST(RocketLauncherSalvo, TheComputerTakesTheLastRocketsAndElseOneToThreeAsLikely) {
    Random random(7);
    for (const int standing : {1, 2, 3}) EXPECT_EQ(computerSalvo(standing, random), standing);
    // A draw of exactly 0, the first of this source, still fires one.
    Random lowest(0x61C8864680B583EBULL);
    EXPECT_EQ(computerSalvo(13, lowest), 1);
    std::array<int, Game::MAX_LAUNCH + 1> seen{};
    constexpr int DRAWS = 3000;
    for (int draw = 0; draw < DRAWS; ++draw) {
        const int count = computerSalvo(4 + draw % 10, random);
        ASSERT_GE(count, 1);
        ASSERT_LE(count, Game::MAX_LAUNCH);
        ++seen[count];
    }
    for (int count = 1; count <= Game::MAX_LAUNCH; ++count) EXPECT_NEAR(seen[count], DRAWS / 3, DRAWS / 20);
}

/// How many rockets to fire in a turn that begins with so many standing.
using Strategy = std::function<int(int standing)>;

/// Leaves the computer one to three rockets as soon as it can, and never four, from which it might leave the
/// player the last one.
int losingCount(int standing) {
    if (standing <= Game::MAX_LAUNCH) return 1;
    if (standing <= 2 * Game::MAX_LAUNCH) return standing - Game::MAX_LAUNCH;
    return 1;
}

class RocketLauncherTest : public GameFixture<Game> {
protected:
    RocketLauncherTest() : GameFixture({.game = "RocketLauncher", .seed = seed()}) {}

    void pressStart() {
        driver.waitUntil([this] { return game.startButton().takesTouches(); });
        driver.tap(game.startButton());
    }

    bool myTurnIsOpen() const { return game.isPlaying() && game.turn() == Side::player; }

    /// Fires one standing rocket, which counts as it leaves.
    void fire() {
        const int before = activity.score();
        driver.tap(*game.rockets().front());
        EXPECT_EQ(activity.score(), before + 5);
        EXPECT_FALSE(game.donePanel().visible());
    }

    /// Plays the battle that has been started to its result: how many rockets the player fired.
    int playBattle(const Strategy& strategy) {
        const int level = activity.level();
        int fired = 0;
        while (activity.level() == level) {
            driver.waitUntil([&] { return myTurnIsOpen() || activity.level() != level; }, 20s);
            if (activity.level() != level) break;
            const int standing = static_cast<int>(game.rockets().size());
            const int count = strategy(standing);
            for (int shot = 0; shot < count; ++shot) {
                driver.waitUntil([this] { return myTurnIsOpen(); });
                fire();
                ++fired;
            }
            if (count < Game::MAX_LAUNCH && count < standing) {
                driver.waitUntil([this] { return game.finishButton().takesTouches(); });
                driver.tap(game.finishButton());
            }
        }
        return fired;
    }

    /// The rockets that show, standing or not.
    int rocketsInView() const {
        return static_cast<int>(std::ranges::count_if(game.rocketPool(), [](const Ptr<Image>& rocket) {
            return rocket->showing() && rocket->stageBounds().intersects(stageRect());
        }));
    }
};

TEST_F(RocketLauncherTest, WhoeverFiresTheLastRocketWinsAndEveryLevelWaitsForItsStart) {
    player->startPlay();
    // Each battle waits for its button while the countdown runs.
    driver.wait(3s);
    EXPECT_EQ(activity.remainedTime(), 177);
    EXPECT_EQ(rocketsInView(), 0);
    pressStart();
    const int won = playBattle([](int standing) { return winningCount(standing); });
    EXPECT_EQ(activity.score(), 5 * won + 50);
    EXPECT_TRUE(driver.sees("LEVEL  1")) << "the new level shows with its start panel, a second on";
    driver.waitForText("LEVEL  2", 1.1s);

    driver.waitUntil([this] { return game.startPanel().visible(); });
    const int before = activity.score();
    pressStart();
    const int lost = playBattle(losingCount);
    EXPECT_TRUE(driver.sees("-20"));
    EXPECT_EQ(activity.score(), std::max(0, before + 5 * lost - 20));
    driver.waitForText("LEVEL  3", 1.1s);
}

class RocketLauncherHeights : public GameFixture<Game>, public testing::WithParamInterface<int> {
protected:
    RocketLauncherHeights()
        : GameFixture({.game = "RocketLauncher", .size = {1280, static_cast<double>(GetParam())}}) {}
};

// Both rows stand whole on the screen, the front one with its feet on the bottom edge.
TEST_P(RocketLauncherHeights, EveryRocketStandsWholeOnTheScreenBelowTheDashboard) {
    player->startPlay();
    driver.waitUntil([this] { return game.startButton().takesTouches(); });
    driver.tap(game.startButton());
    driver.wait(2s);
    ASSERT_EQ(game.rockets().size(), static_cast<std::size_t>(Game::NUM_ROCKETS));
    for (std::size_t i = 0; i < game.rockets().size(); ++i) {
        const Rect rocket = game.rockets()[i]->stageBounds();
        EXPECT_TRUE(belowDashboard().contains(rocket))
            << "rocket " << i << " from " << rocket.y << " to " << rocket.bottom();
    }
    EXPECT_DOUBLE_EQ(game.rockets().back()->stageBounds().bottom(), stageRect().bottom());
}

INSTANTIATE_TEST_SUITE_P(BothHeights, RocketLauncherHeights, testing::Values(720, 960),
                         [](const auto& info) { return std::to_string(info.param); });

TEST_F(RocketLauncherTest, TheDonePanelWaitsForEachBurstAndTheThirdRocketEndsTheTurn) {
    player->startPlay();
    pressStart();
    // A turn that begins with more than three standing, so that three may be fired.
    driver.waitUntil([this] { return myTurnIsOpen() && game.rockets().size() > 3; }, 20s);
    fire();
    for (int frame = 0; frame < 25; ++frame) {
        driver.step();
        ASSERT_FALSE(game.donePanel().visible());
    }
    driver.waitUntil([this] { return game.donePanel().visible(); }, 2s);
    EXPECT_TRUE(myTurnIsOpen());
    fire();
    driver.waitUntil([this] { return myTurnIsOpen(); }, 2s);
    fire();
    driver.waitUntil([this] { return game.turn() == Side::computer; }, 2s);
    EXPECT_FALSE(game.donePanel().visible());
    EXPECT_TRUE(game.enemyShip().visible());
    EXPECT_FALSE(game.isPlaying());
}

// The countdown may end while rockets fly: they and the turns under way go at once, and nothing of the
// battle counts after it.
TEST_F(RocketLauncherTest, ATimeOutInTheComputersSalvoLeavesNothingFlyingAndNoLateResult) {
    player->startPlay();
    pressStart();
    driver.waitUntil([this] { return myTurnIsOpen(); }, 20s);
    // Three seconds before the end: one rocket, the turn handed over, and the computer's salvo set off about
    // two seconds later.
    driver.waitUntil([this] { return activity.remainedTime() == 3; }, 200s);
    fire();
    driver.waitUntil([this] { return game.finishButton().takesTouches(); });
    driver.tap(game.finishButton());
    driver.waitUntil([this] { return rocketsInView() > static_cast<int>(game.rockets().size()); }, 2s);
    ASSERT_EQ(activity.state(), BaseActivity::State::gamePlay);

    driver.waitUntil([this] { return activity.state() != BaseActivity::State::gamePlay; }, 2s);
    EXPECT_EQ(rocketsInView(), static_cast<int>(game.rockets().size()));
    EXPECT_FALSE(std::ranges::any_of(game.rocketPool(), [](const Ptr<Image>& rocket) {
        return rocket->onStage() && rocket->isTweening();
    }));
    const int atTimeOut = activity.score();
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), testing::ElementsAre(std::max(atTimeOut, 5)));

    // The replay shows the start panel and nothing else of the last battle.
    player->startPlay();
    driver.waitUntil([this] { return game.startPanel().visible(); });
    EXPECT_EQ(rocketsInView(), 0);
    EXPECT_FALSE(game.donePanel().visible());
    EXPECT_EQ(game.myShip().alpha(), 0);
    EXPECT_EQ(game.enemyShip().alpha(), 0);
}

TEST_F(RocketLauncherTest, OnlyAWonDemoBattleOpensTheLastSceneOfTheTutorial) {
    player->takeTutorial(2);
    auto& instruction = *driver.find<BaseInstruction>();
    Game& demo = dynamic_cast<Game&>(instruction.demo());
    driver.waitUntil([&] { return demo.startButton().takesTouches(); });
    driver.tap(demo.startButton());

    // A lost battle offers the start panel again, and no way on.
    const auto openTurn = [&] { return demo.isPlaying() && demo.turn() == Side::player; };
    while (!demo.startPanel().visible()) {
        driver.waitUntil([&] { return openTurn() || demo.startPanel().visible(); }, 20s);
        if (demo.startPanel().visible()) break;
        const int standing = static_cast<int>(demo.rockets().size());
        const int count = losingCount(standing);
        for (int shot = 0; shot < count; ++shot) {
            driver.waitUntil(openTurn);
            driver.tap(*demo.rockets().front());
        }
        if (count < Game::MAX_LAUNCH && count < standing) {
            driver.waitUntil([&] { return demo.finishButton().takesTouches(); });
            driver.tap(demo.finishButton());
        }
    }
    EXPECT_EQ(instruction.scene(), 2);
    EXPECT_FALSE(instruction.nextArrow().visible());
    EXPECT_TRUE(demo.takesTouches());

    player->takeTutorial();
    EXPECT_EQ(instruction.scene(), 3);
    EXPECT_FALSE(demo.takesTouches());
    EXPECT_EQ(activity.score(), 0);
}

// Seven rockets at their own size stand in one row across the title, 195 apart from x 55, their feet 82
// below the band's top.
TEST(RocketLauncherTitle, SevenRocketsStandAtTheirOwnSizeWithTheirFeetBelowTheBandsTop) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "RocketLauncher", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        const std::vector<Texture> kinds = textures("rocket_");
        std::vector<const Image*> rockets;
        for (const Image* image : driver.findAll<Image>()) {
            if (picture.contains(*image) && std::ranges::find(kinds, image->texture()) != kinds.end())
                rockets.push_back(image);
        }
        ASSERT_EQ(rockets.size(), 7U) << height;
        std::ranges::sort(rockets, {}, [](const Image* rocket) { return rocket->stageBounds().x; });
        for (std::size_t i = 0; i < rockets.size(); ++i) {
            const Rect drawn = rockets[i]->stageBounds();
            EXPECT_EQ(drawn.size(), rockets[i]->texture().size()) << height << ": rocket " << i;
            EXPECT_DOUBLE_EQ(drawn.center().x, 55 + 195 * static_cast<double>(i))
                << height << ": rocket " << i;
            EXPECT_DOUBLE_EQ(drawn.bottom(), height / 4 + 82) << height << ": rocket " << i;
        }
    }
}

// The tutorial's battlefield was fitted below the message band; it stands at its own size, over the whole
// screen.
TEST(RocketLauncherTutorial, ItsDemoStandsAtItsOwnSizeOverTheScreen) {
    expectTheDemoPlaced("RocketLauncher", 1, [](double) { return Point{}; });
}

}  // namespace
}  // namespace velko::rocketlauncher
