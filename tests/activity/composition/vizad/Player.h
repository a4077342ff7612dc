#pragma once

#include "activity/composition/vizad/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::vizad {

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// The second problem has come to rest and nothing is picked yet.
    Seconds cardMoment() const override { return 3.7s; }

private:
    // Counts once the trays have come to rest, and picks a right pair.
    void turn(Game& game) override {
        const auto atRest = [&game] {
            bool moving = game.basket().isTweening();
            for (int slot = 0; slot < NUM_EXAMPLES; ++slot) moving = moving || game.card(slot).isTweening();
            return !moving;
        };
        if (!game.isPlaying() || !atRest()) return;
        driver.wait(0.4s);
        for (const int slot : game.problem().answer()) {
            if (!game.isPlaying()) return;
            driver.tap(game.card(slot));
            driver.wait(0.3s);
        }
    }
};

}  // namespace velko::vizad
