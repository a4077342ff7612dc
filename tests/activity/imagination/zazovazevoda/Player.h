/*
 * Plays Zazovazevoda by script, one tap a turn after a short pause. Each turn compares the canvas
 * with the target afresh, so the player keeps no progress of its own and can go on from any
 * painting.
 */
#pragma once

#include <algorithm>

#include "activity/imagination/zazovazevoda/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::zazovazevoda {

/// The middle of a cell of the canvas, on the stage.
inline Point cellOnStage(const Game& game, Cell cell) {
    // The half steps to the cell's middle: column 4, row 2 gives (4.5, 2.5) tiles.
    return game.flipCard().canvas().toStage(Point{cell.col + 0.5, cell.row + 0.5} * TILE_SIZE);
}

/// Paints the target colour by colour, and then checks.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 11s; }

private:
    static constexpr Seconds THINKING = 0.25s;

    void turn(Game& game) override {
        driver.wait(THINKING);
        const auto isWrong = [&game](const Dab& dab) {
            return game.flipCard().coords()[dab.cell] != dab.color;
        };
        const std::vector<Dab>& dabs = game.pattern().dabs();
        // Cells for the brush in hand come first, so a paint is picked again only once its cells
        // are done.
        const auto inHand = std::ranges::find_if(
            dabs, [&](const Dab& dab) { return isWrong(dab) && dab.color == game.brush(); });
        if (inHand != dabs.end()) return driver.tap(cellOnStage(game, inHand->cell));
        const auto next = std::ranges::find_if(dabs, isWrong);
        if (next != dabs.end()) return driver.tap(*game.paletteButtons().at(next->color));
        driver.tap(game.checkButton());
    }
};

}  // namespace velko::zazovazevoda
