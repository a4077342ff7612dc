#pragma once

#include "Puzzle.h"
#include "activity/observation/buttonsscissors/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::buttonsscissors {

/// Draws a stroke from the middle of one cell through every cell of the straight line to another.
inline void stroke(Driver& driver, const PlayGround& playground, Cell from, Cell to) {
    const Cell step{(to.col > from.col) - (to.col < from.col), (to.row > from.row) - (to.row < from.row)};
    driver.down(playground.cellOnStage(from));
    for (Cell cell = from; cell != to;) {
        cell = cell + step;
        driver.move(playground.cellOnStage(cell));
    }
    driver.up();
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 21s; }

private:
    /// A child looks the jeans over a moment before each stroke.
    static constexpr Seconds LOOK_TIME = 0.8s;

    void turn(Game& game) override {
        const PlayGround& playground = game.playground();
        if (!game.isPlaying() || !playground.takesTouches()) return;
        driver.wait(LOOK_TIME);
        if (!game.isPlaying() || !playground.takesTouches()) return;
        const auto cuts = plan(playground.board());
        if (!cuts || cuts->empty()) return driver.tap(game.replayButton());
        // A cut's cells are in row order, so its ends are the first and the last.
        stroke(driver, playground, cuts->front().front(), cuts->front().back());
    }
};

}  // namespace velko::buttonsscissors
