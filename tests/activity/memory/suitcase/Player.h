/*
 * Plays "Suitcase" by script, at most one thing a turn: the first item that still takes touches is
 * tapped, then its home cell in the left half. When no item takes touches, the turn does nothing.
 */
#pragma once

#include "activity/memory/suitcase/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::suitcase {

inline Point cellOnStage(const LeftCase& half, Cell cell) {
    // The half tile aims at the cell's middle: column 1, row 0 gives 1.5 tiles across and 0.5 down
    // on the floor.
    return half.floor().toStage(
        {(cell.col + 0.5) * LeftCase::TILE_SIZE, (cell.row + 0.5) * LeftCase::TILE_SIZE});
}

/// The first thing still in the right half.
inline std::optional<int> nextItem(const Game& game) {
    for (int item = 0; item < game.packing().items; ++item) {
        if (game.items()[item]->takesTouches()) return item;
    }
    return std::nullopt;
}

/// Picks a thing and taps a cell for it: its home, or another free one.
inline void putBack(Driver& driver, const Game& game, int item, bool right = true) {
    Cell cell = game.answers().home(item);
    if (!right) {
        for (const Cell other : Grid<bool>(game.packing().cols, game.packing().rows).cells()) {
            if (other != cell && !game.answers().isFilled(other)) cell = other;
        }
    }
    driver.tap(*game.items()[item]);
    driver.tap(cellOnStage(*game.leftCase(), cell));
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 6.5s; }

private:
    void turn(Game& game) override {
        // A cell's place on the stage is worked out from the left half as it stands now, so no tap
        // is aimed while that half still moves.
        if (!game.isOpen() || game.leftCase()->isTweening()) return;
        if (const std::optional<int> item = nextItem(game)) putBack(driver, game, *item);
    }
};

}  // namespace velko::suitcase
