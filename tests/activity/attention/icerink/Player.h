/*
 * Plays each rink by a shortest solution, worked out afresh from where the penguins stand.
 */
#pragma once

#include "Puzzle.h"
#include "activity/attention/icerink/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::icerink {

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 22s; }

private:
    void turn(Game& game) override {
        const PlayGround& board = game.playground();
        if (!board.takesTouches()) return;
        const auto slides = solve(board.rink());
        // From a position without a solution only a retry leads on.
        if (!slides) return driver.tap(game.retryButton());
        for (const auto [penguin, direction] : *slides) {
            driver.waitUntil([&] { return board.touchable(); });
            driver.wait(0.6s);
            // The board may have stopped taking touches during the pause; the rest of the plan is
            // then dropped.
            if (!board.takesTouches()) return;
            driver.swipe(board.penguin(penguin).stageBounds().center(), direction);
        }
    }
};

}  // namespace velko::icerink
