/*
 * Plays ZaviDarid by script: solve() draws the winning strokes and taps the faucet, and Player
 * calls it whenever a board in play has its faucet closed.
 */
#pragma once

#include "Solutions.h"
#include "activity/imagination/zavidarid/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::zavidarid {

/// Draws the winning strokes of the level that is being played, and opens the faucet.
inline void solve(Driver& driver, const Game& game) {
    for (const Route& stroke : winningStrokes(game.level(), game.waterworks().site())) {
        driver.down(game.onStage(stroke.front()));
        for (std::size_t i = 1; i < stroke.size(); ++i) driver.move(game.onStage(stroke[i]));
        driver.up();
    }
    driver.tap(game.faucet());
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 3.2s; }

private:
    static constexpr Seconds PATIENCE = 8s;

    // An open faucet gets PATIENCE to fill the cup, then Retry is tapped. The new board's faucet
    // is closed, so the next turn solves it afresh.
    void turn(Game& game) override {
        if (!game.isPlaying()) return;
        if (!game.waterworks().isOpen()) {
            solve(driver, game);
            _opened = engineTime();
        } else if (engineTime() > _opened + PATIENCE) {
            driver.tap(game.retryButton());
        }
    }

    Seconds _opened{};
};

}  // namespace velko::zavidarid
