#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::dedazirere {
namespace {

TEST(DedaziRereMaze, GrowsEveryFourLevels) {
    struct Case {
        int level, size;
    };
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
            driver.waitUntil([this] { return !game.maze().moving(); }, 3s);
            const auto step = Player::nextStep(game.maze());
            if (!step || !game.isRacing()) return;
            driver.tap(game.navigator().button(*step));
        }
    }
};

TEST_F(DedaziRereTest, AStepIntoAWallTurnsTheBeetleAndCostsAPointDownToNothing) {
    // Up from the top row is always the border.
    driver.tap(game.navigator().button(Direction::up));
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(game.maze().player().cell, (Cell{4, 0}));
    EXPECT_NEAR(game.maze().player().rotation(), 0, 1e-9);

    race();
    driver.waitUntil([this] { return activity.level() == 2 && game.isRacing(); }, 10s);
    ASSERT_EQ(activity.score(), 50);
    driver.tap(game.navigator().button(Direction::up));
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
    const Cell before = game.maze().player().cell;
    driver.tap(game.navigator().button(*step));
    driver.wait(1.2s);
    EXPECT_EQ(game.maze().player().cell, before.neighbor(*step));
}

}  // namespace
}  // namespace velko::dedazirere
