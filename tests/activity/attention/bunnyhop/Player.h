#pragma once

#include "activity/attention/bunnyhop/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::bunnyhop {

/// Hops as far as is safe, but leaves no food behind.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// In the middle of the first hop, before any points float.
    Seconds cardMoment() const override { return 0.5s; }

private:
    /// Slower than food makes up for, so that the play ends.
    static constexpr Seconds THINKING_TIME = 0.4s;

    void turn(Game& game) override {
        if (!game.canHop()) return;
        driver.wait(THINKING_TIME);
        const bool shortHop = game.tileAhead(1) == Tile::food || isDeadly(game.tileAhead(2));
        driver.tap(game.hopButton(shortHop ? 1 : 2));
    }

    void tutorialTurn(BaseInstruction& instruction) override {
        const auto& demo = dynamic_cast<const Game&>(instruction.demo());
        for (const int columns : {1, 2}) {
            if (demo.hopButton(columns).takesTouches()) driver.tap(demo.hopButton(columns));
        }
    }
};

}  // namespace velko::bunnyhop
