#pragma once

#include "activity/imagination/zazovazevoda/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::zazovazevoda {

/// The middle of a cell of the canvas, on the stage.
inline Point cellOnStage(const Game& game, Cell cell) {
    return game.flipCard().canvas().toStage(Point{cell.col + 0.5, cell.row + 0.5} * TILE_SIZE);
}

/// Paints the target's cells in its own order, choosing each colour as it comes, and then checks.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 8s; }

private:
    static constexpr Seconds THINKING = 0.25s;

    void turn(Game& game) override {
        driver.wait(THINKING);
        for (const Dab& dab : game.pattern().dabs()) {
            if (game.flipCard().coords()[dab.cell] == dab.color) continue;
            if (game.brush() != dab.color) return driver.tap(*game.paletteButtons().at(dab.color));
            return driver.tap(cellOnStage(game, dab.cell));
        }
        driver.tap(game.checkButton());
    }
};

}  // namespace velko::zazovazevoda
