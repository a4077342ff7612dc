/*
 * Plays LonelyGhost board by board and checks the deal, the score, the timing of a board's end and
 * the area that takes a touch. The tests wait until the board is ready before its first tap, and a
 * right tap leads on to the next level.
 */
#include <algorithm>

#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::lonelyghost {
namespace {

class LonelyGhostTest : public GameFixture<Game> {
protected:
    LonelyGhostTest() : GameFixture({.game = "LonelyGhost"}) { player->startPlay(); }

    void tap(bool lone) {
        driver.waitUntil([this] { return isReady(game); });
        driver.tap(ghostTo(game, lone).stageBounds().center());
    }
};

TEST_F(LonelyGhostTest, EveryKindButTheLoneOneComesTwiceOrMoreAndFromLevelThreeThereAreFour) {
    for (int level = 1; level <= 4; ++level) {
        driver.waitUntil([this, level] { return activity.level() == level && isReady(game); });
        std::vector<std::pair<Texture, int>> counts;
        for (const Ptr<Ghost>& ghost : game.ghosts()) {
            // Counts the ghosts by texture, which is what tells one kind from another.
            const auto kind = std::ranges::find(counts, ghost->texture(), &std::pair<Texture, int>::first);
            if (kind == counts.end()) {
                counts.push_back({ghost->texture(), 1});
            } else {
                ++kind->second;
            }
        }
        EXPECT_EQ(counts.size(), level < 3 ? 3u : 4u) << level;
        const Ghost& lone = ghostTo(game);
        EXPECT_EQ(std::ranges::count_if(counts, [](const auto& kind) { return kind.second == 1; }), 1);
        EXPECT_EQ(std::ranges::count(game.ghosts(), lone.texture(),
                                     [](const auto& ghost) { return ghost->texture(); }),
                  1);
        // The shuffle moves every ghost, so the lone one never stands last.
        EXPECT_NE(game.ghosts().back().get(), &lone);
        // The right answer raises the level, which the next round of the loop waits for.
        tap(true);
    }
}

TEST_F(LonelyGhostTest, AWrongGhostCostsFiveAndDealsTheSameLevelAgain) {
    tap(true);
    tap(false);
    // Ten for the lone ghost less five for the wrong one. The second wrong tap brings the score to
    // 0 and the third leaves it there.
    EXPECT_EQ(activity.score(), 5);
    tap(false);
    tap(false);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(activity.level(), 2);
}

TEST_F(LonelyGhostTest, OnlyTheFirstTapOfABoardCountsAndTheBoardEndsTwoSecondsLater) {
    tap(true);
    const Ghost& other = ghostTo(game, false);
    // Taps through the driver, since the helper would wait for the next ready board. A tap that
    // counted would bring the score down to 5.
    driver.tap(other.stageBounds().center());
    EXPECT_EQ(activity.score(), 10);
    driver.wait(1.8s);
    EXPECT_EQ(activity.level(), 1);
    // Completes the two seconds, 1.8 and 0.2, after which the level rises.
    driver.wait(0.2s);
    EXPECT_EQ(activity.level(), 2);
}

// A touch on a corner of a tile, where the picture is clear, is a tap on its ghost.
TEST_F(LonelyGhostTest, TheWholeTileTakesTheTouch) {
    driver.waitUntil([this] { return isReady(game); });
    const Ghost& lone = ghostTo(game);
    driver.tap(lone.toStage({4, 4}));
    EXPECT_EQ(activity.score(), 10);
}

}  // namespace
}  // namespace velko::lonelyghost
