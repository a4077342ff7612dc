/*
 * Plays DidoRivuz by script: a turn waits a moment, finds the saucer marked correct and taps it.
 * The tests use the same search to make right picks.
 */
#pragma once

#include "activity/space/didorivuz/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::didorivuz {

/// Compares the saucers with the middle one for a moment, and touches the one that matches.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 8s; }

    // Null when no saucer is marked correct; a turn then taps nothing.
    static const Saucer* matching(const Game& game) {
        for (const Ptr<Saucer>& saucer : game.playground().saucers()) {
            if (saucer->isCorrect) return saucer.get();
        }
        return nullptr;
    }

private:
    void turn(Game& game) override {
        const PlayGround& playground = game.playground();
        if (!playground.takesTouches() || !playground.isPlaying()) return;
        driver.wait(LOOKING_TIME);
        const Saucer* saucer = matching(game);
        // Asked again, as the board may have stopped taking touches during the 1.5s of looking.
        if (!saucer || !playground.takesTouches()) return;
        driver.tap(*saucer);
        // Holds the turn until the pick is taken, for at most 2s, so that the next turn does not
        // tap the same set again.
        driver.waitUntil([&playground] { return !playground.takesTouches(); }, 2s);
    }

    static constexpr Seconds LOOKING_TIME = 1.5s;
};

}  // namespace velko::didorivuz
