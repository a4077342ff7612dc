#pragma once

#include <optional>

#include "activity/composition/dozurerizi/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::dozurerizi {

/// The tap that clears the most frogs at once, and how many.
struct Leap {
    Cell cell;
    int cleared;
};

/// Of every frog that some queue frog could replace to stand in a line, the one whose line is longest; the
/// lowest first, so that more falls after it.
inline std::optional<Leap> bestLeap(const Game& game) {
    std::optional<Leap> best;
    const LineGrid& grid = game.board().grid();
    for (int row = ROWS - 1; row >= 0; --row) {
        const Item* jumper = game.queue().getItem(row);
        if (!jumper) continue;
        for (int col = 0; col < COLS; ++col) {
            if (!searchStreakPossible(grid, jumper->type(), {col, row})) continue;
            LineGrid trial = grid;
            trial.set({col, row}, jumper->type());
            const int cleared = static_cast<int>(trial.lineThrough({col, row}).size());
            if (!best || cleared > best->cleared) best = Leap{{col, row}, cleared};
        }
    }
    return best;
}

/// Taps, whenever the pond is still, the frog whose place lines up the most.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

private:
    void turn(Game& game) override {
        const Board& board = game.board();
        if (!game.takesTouches() || !board.isOpen() || !board.isPlaying() || board.isBusy()) return;
        const std::optional<Leap> leap = bestLeap(game);
        if (!leap) return;
        driver.wait(0.2s);
        driver.tap(board.toStage(board.restOf(leap->cell) - Point{0, TILE_SIZE / 2}));
    }
};

}  // namespace velko::dozurerizi
