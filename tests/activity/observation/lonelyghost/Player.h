/*
 * Plays LonelyGhost from a script: on a turn when the board is ready it taps the middle of the
 * lone ghost, and otherwise it does nothing and leaves the tap to a later turn.
 */
#pragma once

#include <algorithm>

#include "activity/observation/lonelyghost/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::lonelyghost {

/// The lone ghost of the board, or any other.
inline const Ghost& ghostTo(const Game& game, bool lone = true) {
    for (const Ptr<Ghost>& ghost : game.ghosts()) {
        if (ghost->isCorrect == lone) return *ghost;
    }
    throw DriveError("no such ghost");
}

// Waits for each ghost to swing, not just for the game to take touches.
inline bool isReady(const Game& game) {
    return game.isPlaying() && game.takesTouches() &&
           std::ranges::all_of(game.ghosts(), [](const auto& ghost) { return ghost->isSwinging(); });
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 4s; }

private:
    void turn(Game& game) override {
        if (isReady(game)) driver.tap(ghostTo(game).stageBounds().center());
    }
};

}  // namespace velko::lonelyghost
