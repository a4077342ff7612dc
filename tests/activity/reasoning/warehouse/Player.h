/*
 * Plays WareHouse by solving the board for the fewest pushes and tapping them out, one tap a turn:
 * the cell behind the next box, then the box itself.
 */
#pragma once

#include "Puzzle.h"
#include "activity/reasoning/warehouse/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::warehouse {

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 76s; }

private:
    void turn(Game& game) override {
        const PlayGround& ground = game.playGround();
        if (!ground.isPlaying()) return;
        const Board::Position& position = ground.board().position();
        if (position != _expected) _plan = solve(ground.board());

        const Pushes::Move next = _plan.at(0);
        // The worker must stand opposite to the push: to push a box at (3, 2) right, it first
        // walks to (2, 2).
        const Cell behind = next.box.neighbor(opposite(next.direction));
        const bool pushes = position.worker == behind;
        driver.wait(0.7s);
        driver.tap(ground.toStage(centerOf(pushes ? next.box : behind)));
        if (pushes) _plan.erase(_plan.begin());
        _expected = position;
    }

    std::vector<Pushes::Move> _plan;
    Board::Position _expected;  ///< where the plan goes on from
};

}  // namespace velko::warehouse
