#pragma once

#include <algorithm>

#include "activity/attention/galaxypals/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::galaxypals {

/// Where to tap for the ship that makes the total, or for one that does not.
inline Point aimAt(const Game& game, bool matching = true) {
    const auto& ships = game.ships();
    const auto ship = std::ranges::find(ships, matching, [&](const auto& one) { return game.matches(*one); });
    return game.toStage((*ship)->position());
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// When the ships have sunk clear of the dashboard.
    Seconds cardMoment() const override { return 10s; }

private:
    void turn(Game& game) override {
        if (!game.canFire()) return;
        driver.wait(1.1s);  // for the ships to close up
        if (game.canFire() && !game.ships().empty()) driver.tap(aimAt(game));
    }
};

}  // namespace velko::galaxypals
