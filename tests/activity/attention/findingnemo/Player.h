/*
 * Plays FindingNemo without a mistake by reading each school's direction from the game and swiping
 * that way.
 */
#pragma once

#include "activity/attention/findingnemo/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::findingnemo {

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// When a school has just faded in.
    Seconds cardMoment() const override { return 2.1s; }

private:
    // A school not yet fully opaque costs this turn a wait; the next turn checks afresh before
    // swiping.
    void turn(Game& game) override {
        if (!game.isPlaying()) return;
        if (game.flock().alpha() < 1) return driver.wait(1.2s);
        driver.swipe(stageCenter(), game.flock().direction());
    }
};

}  // namespace velko::findingnemo
