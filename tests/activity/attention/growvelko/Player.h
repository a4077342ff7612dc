#pragma once

#include "activity/attention/growvelko/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::growvelko {

/// Lets go when the saucer is as near the middle of the opening as its speed allows.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

private:
    void turn(Game& game) override {
        if (!game.isReady()) return;
        const double middle = (game.opening().top + game.opening().bottom) / 2.0;
        const double halfAStep = game.course().velocity() / 2.0;
        driver.down(stageCenter());
        driver.waitUntil(
            [&] { return !game.isReady() || game.spaceship().hull().center().y - middle <= halfAStep; });
        driver.up();
    }
};

}  // namespace velko::growvelko
