/*
 * Drives DedaziRere's races through the on-screen pad and checks maze sizes, scoring, the maze's
 * turn and the title's layout. The fixture starts play and waits for racing, so each of its tests
 * begins on level 1 with the beetle ready. race() then taps out the way found by Player::nextStep,
 * and the tests wait for level 2 before they look at the result. The size and title tests need no
 * play and stand apart from the fixture.
 */
#include <cmath>
#include <numbers>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Clip.h"
#include "engine/display/Image.h"

namespace velko::dedazirere {
namespace {

TEST(DedaziRereMaze, GrowsEveryFourLevels) {
    struct Case {
        int level, size;
    };
    // Levels 4 and 5 stand either side of a step, from 5 to 7. The sizes fit 5 + 2 * ((level - 1)
    // / 4) in whole numbers: level 13 gives 5 + 2 * 3 = 11.
    for (const auto& [level, size] : std::vector<Case>{{1, 5}, {4, 5}, {5, 7}, {9, 9}, {13, 11}}) {
        EXPECT_EQ(Game::sizeOf(level), size) << level;
    }
}

class DedaziRereTest : public GameFixture<Game> {
protected:
    DedaziRereTest() : GameFixture({.game = "DedaziRere"}) {
        player->startPlay();
        driver.waitUntil([this] { return game.isRacing(); }, 5s);
    }

    /// Walks the player's beetle to the food by the pad.
    void race() {
        for (;;) {
            // The next step is worked out from the beetle's current cell, so the last move has to
            // end first.
            driver.waitUntil([this] { return !game.maze().moving(); }, 3s);
            const auto step = Player::nextStep(game.maze());
            // There is no step once the way has fewer than two cells, as when the beetle stands on
            // the food. A race that ended during the wait stops the loop too.
            if (!step || !game.isRacing()) return;
            driver.tap(game.navigator().button(*step));
        }
    }
};

TEST_F(DedaziRereTest, AStepIntoAWallTurnsTheBeetleAndCostsAPointDownToNothing) {
    // Up from the top row is always the border.
    driver.tap(game.navigator().button(Direction::up));
    // The score was 0 already, so the lost point must not take it to -1.
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(game.maze().player().cell, (Cell{4, 0}));
    EXPECT_NEAR(game.maze().player().rotation(), 0, 1e-9);

    race();
    // Level 2 alone is not enough: the next tap has to land while the new race is running.
    driver.waitUntil([this] { return activity.level() == 2 && game.isRacing(); }, 10s);
    ASSERT_EQ(activity.score(), 50);
    driver.tap(game.navigator().button(Direction::up));
    // The same tap with points in hand: 50 - 1 = 49.
    EXPECT_EQ(activity.score(), 49);
}

TEST_F(DedaziRereTest, TheFirstToTheFoodWinsAndAWinBringsTheNextLevel) {
    race();
    driver.waitUntil([this] { return activity.level() == 2; }, 5s);
    EXPECT_EQ(activity.score(), 50);
    // The rival stopped where it stood.
    EXPECT_NE(game.maze().rival().cell, game.maze().goal());
}

TEST_F(DedaziRereTest, TheSecondLevelTurnsTheMazeAQuarterAndThePadKeepsToTheMaze) {
    race();
    driver.waitUntil([this] { return activity.level() == 2 && game.isRacing(); }, 10s);
    EXPECT_NEAR(game.maze().rotation(), std::numbers::pi / 2, 1e-9);
    // The way still leads by the maze's own directions.
    const auto step = Player::nextStep(game.maze());
    ASSERT_TRUE(step);
    // Copied before the tap, as the beetle's own cell changes with the step.
    const Cell before = game.maze().player().cell;
    driver.tap(game.navigator().button(*step));
    // Gives the beetle time to finish its one step before its cell is read.
    driver.wait(1.2s);
    EXPECT_EQ(game.maze().player().cell, before.neighbor(*step));
}

// The title's leaf stands on the band's top in the middle, the red beetle facing it from the left and the
// black one from the right, a half of their height above the band, all at their own size and idle.
TEST(DedaziRereTitle, TheBeetlesWaitIdleEitherSideOfTheLeafOnTheBandsTop) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "DedaziRere", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        // The band's top: 180 for a height of 720, 240 for 960.
        const double y = std::floor(height / 4);
        const std::vector<const Image*> food = picturesIn(driver, picture, "food");
        ASSERT_EQ(food.size(), 1U) << height;
        const Rect leaf = food.front()->stageBounds();
        EXPECT_EQ(leaf.size(), food.front()->texture().size()) << height;
        EXPECT_EQ((Point{leaf.center().x, leaf.bottom()}), (Point{640, y})) << height;
        std::vector<const Avatar*> beetles;
        for (const Avatar* beetle : driver.findAll<Avatar>()) {
            // The search covers the whole scene, so avatars outside the title's picture are
            // dropped.
            if (picture.contains(*beetle)) beetles.push_back(beetle);
        }
        ASSERT_EQ(beetles.size(), 2U) << height;
        // Ordered by stage x, so that the first is the left beetle whatever order the search gave.
        std::ranges::sort(beetles, {}, [](const Avatar* beetle) { return beetle->toStage({0, 0}).x; });
        for (const auto& [beetle, x, facing] : {std::tuple{beetles[0], 320.0, Direction::right},
                                                std::tuple{beetles[1], 960.0, Direction::left}}) {
            // Relies on the avatar's child order, idle clip first and walking clip second; a child
            // of another type gives null and fails the assertion below.
            const auto* idle = dynamic_cast<const Clip*>(beetle->children().at(0).get());
            const auto* walk = dynamic_cast<const Clip*>(beetle->children().at(1).get());
            ASSERT_TRUE(idle && walk) << height;
            EXPECT_TRUE(idle->visible() && !walk->visible()) << height << ": at " << x << ", idle";
            EXPECT_DOUBLE_EQ(beetle->scaleX(), 1) << height;
            // The remainder drops whole turns, so 3π/2 and -π/2 count as the same facing.
            EXPECT_NEAR(
                std::remainder(beetle->rotation() - angleOf(facing, Direction::up), 2 * std::numbers::pi), 0,
                1e-9)
                << height;
            const Point at = beetle->toStage({0, 0});
            EXPECT_NEAR(at.x, x, 1e-6) << height;
            EXPECT_NEAR(at.y, y - idle->stageBounds().height / 2, 1e-6) << height;
        }
    }
}

}  // namespace
}  // namespace velko::dedazirere
