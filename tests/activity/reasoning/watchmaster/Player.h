#pragma once

#include "activity/reasoning/watchmaster/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::watchmaster {

/// Reads the pattern off the marks that show, fills each empty position with the symbol of its place in the
/// pattern, and submits.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 4s; }

private:
    void turn(Game& game) override {
        if (!game.isPlaying() || !game.isBuilt() || !game.clock().takesTouches()) return;
        if (game.submitButton().visible()) {
            driver.wait(0.5s);
            driver.tap(game.submitButton());
            return;
        }
        const Pattern& pattern = *game.pattern();
        const int position = pattern.hidden().at(game.placed());
        driver.wait(0.4s);
        driver.tap(game.clock().seat(position));
        driver.wait(0.3s);
        driver.tap(*game.example(pattern.at(position)));
    }
};

}  // namespace velko::watchmaster
