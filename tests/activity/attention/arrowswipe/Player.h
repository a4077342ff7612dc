/*
 * Plays ArrowSwipe without a wrong swipe: while a board is in play, it waits 0.7s and swipes that
 * board's answer.
 */
#pragma once

#include "activity/attention/arrowswipe/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::arrowswipe {

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

private:
    void turn(Game& game) override {
        if (!game.isPlaying()) return;
        driver.wait(0.7s);
        driver.swipe(stageCenter(), game.board().answer());
    }
};

}  // namespace velko::arrowswipe
