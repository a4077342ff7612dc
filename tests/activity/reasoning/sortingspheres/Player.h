/*
 * Plays SortingSpheres by solving the rack as it stands and tapping the two tubes of each move,
 * source first.
 */
#pragma once

#include "Puzzle.h"
#include "activity/reasoning/sortingspheres/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::sortingspheres {

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 9s; }

private:
    void turn(Game& game) override {
        const PlayGround& board = game.playGround();
        if (!board.takesTouches()) return;
        // The solution starts with no sphere lifted, so one that is up goes back into its tube
        // first.
        if (const auto lifted = board.popTube()) return driver.tap(board.tube(*lifted));
        const auto moves = solve(board.rack());
        if (!moves) return driver.tap(game.retryButton());
        for (const auto [from, to] : *moves) {
            for (const int tube : {from, to}) {
                // The end of play also ends the wait, as the board may then never take touches
                // again.
                driver.waitUntil([&] { return board.takesTouches() || !game.isPlaying(); });
                if (!game.isPlaying()) return;
                driver.wait(0.25s);
                if (!board.takesTouches()) return;
                driver.tap(board.tube(tube));
            }
        }
    }
};

}  // namespace velko::sortingspheres
