/*
 * A scripted player that reads the right answer from the game's own deal and taps that candidate's
 * block.
 */
#pragma once

#include <algorithm>

#include "activity/imagination/missingblock/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::missingblock {

/// The candidate slot of the square that belongs under the current cover.
inline int rightSlot(const Game& game) {
    const Deal& deal = game.deal();
    // A covered square missing from the candidates would give candidates.size(), one past the last
    // slot.
    const auto slot = std::ranges::find(deal.candidates, deal.covered.at(game.index()));
    return static_cast<int>(slot - deal.candidates.begin());
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 3.2s; }

private:
    void turn(Game& game) override {
        if (!game.isPlaying()) return;
        driver.wait(1.5s);
        // Asked again because play can end during the wait.
        if (game.isPlaying()) driver.tap(game.block(rightSlot(game)));
    }
};

}  // namespace velko::missingblock
