#pragma once

#include "activity/space/duduvuziduzi/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::duduvuziduzi {

/// Remembers where the condor showed and what symbol, touches the place and picks the symbol.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 10s; }

private:
    void turn(Game& game) override {
        if (game.state() == Game::State::selectBird) {
            driver.wait(0.6s);
            driver.tap(game.toStage(game.condorPosition()));
            return;
        }
        if (game.state() == Game::State::selectSymbol && game.ringShows() && game.currentSymbol()) {
            driver.wait(0.4s);
            driver.tap(game.ringButton(*game.currentSymbol()));
        }
    }
};

}  // namespace velko::duduvuziduzi
