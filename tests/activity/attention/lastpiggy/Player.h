/*
 * Plays LastPiggy by searching the present board afresh on each turn and tapping both cells of the
 * winning move's first step; when the search finds none, it presses replay.
 */
#pragma once

#include "Puzzle.h"
#include "activity/attention/lastpiggy/Game.h"
#include "activity/attention/lastpiggy/HelpBar.h"
#include "drive/ScriptedPlayer.h"

namespace velko::lastpiggy {

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 75s; }

private:
    void turn(Game& game) override {
        const PlayGround& pen = game.playground();
        if (pen.isMoving()) return;
        // Time passes here, so the game is asked only afterwards whether it takes touches.
        driver.wait(0.5s);
        if (!game.takesTouches()) return;
        if (driver.find<HelpBar>()) return driver.tap("확인");

        const auto move = winningMove(pen.board());
        if (!move) return driver.tap(game.replayButton());
        driver.tap(pen.toStage(PlayGround::centerOf(move->from)));
        driver.wait(0.4s);
        driver.tap(pen.toStage(PlayGround::centerOf(move->to)));
    }
};

}  // namespace velko::lastpiggy
