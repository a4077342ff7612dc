#pragma once

#include "activity/thinking/rocketlauncher/Game.h"
#include "drive/ScriptedPlayer.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::rocketlauncher {

/// How many rockets a turn that begins with `standing` should fire to leave the computer a multiple of four,
/// from which it cannot reach the last one but by chance; one where no count does.
inline int winningCount(int standing) {
    const int count = standing % (Game::MAX_LAUNCH + 1);
    return count == 0 ? 1 : count;
}

/// Starts each battle and fires, one rocket at a time, as many as leave the computer a multiple of four.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 9s; }

private:
    void turn(Game& game) override {
        if (game.startPanel().visible()) {
            driver.wait(0.5s);
            return driver.tap(game.startButton());
        }
        if (!game.isPlaying() || game.turn() != Side::player) return;
        driver.wait(0.3s);
        const int launched = game.playerLaunched();
        const int standing = static_cast<int>(game.rockets().size());
        if (launched < winningCount(standing + launched)) return driver.tap(*game.rockets().back());
        driver.tap(game.finishButton());
    }
};

}  // namespace velko::rocketlauncher
