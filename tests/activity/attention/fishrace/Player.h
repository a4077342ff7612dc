/*
 * Plays FishRace by steady tapping at the middle of the stage, whatever the other fish do.
 */
#pragma once

#include "activity/attention/fishrace/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::fishrace {

/// Taps five times a second.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 5.5s; }

private:
    // Outside a running race the turn passes without a tap, as early ones do not count.
    void turn(Game& game) override {
        if (!game.isPlaying()) return;
        driver.tap(stageCenter());
        driver.wait(4 * FRAME_TIME);
    }
};

}  // namespace velko::fishrace
