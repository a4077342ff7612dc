#pragma once

#include <cmath>

#include "activity/thinking/vuzevadovaz/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::vuzevadovaz {

/// Drops a ball and lets lines vanish until none is left; returns the balls cleared.
inline int resolve(Beam& beam, Cell cell, int type) {
    beam.put(cell, type);
    int cleared = 0;
    for (std::vector<Cell> lines = beam.lines(); !lines.empty(); lines = beam.lines()) {
        cleared += static_cast<int>(lines.size());
        for (const Cell line : lines) beam.clear(line);
        beam.settle();
    }
    return cleared;
}

/// Tries each column: it clears what it can and keeps the beam as level as it can, never tipping it over.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 14s; }

    static std::optional<int> bestColumn(const Game& game) {
        std::optional<int> best;
        double bestValue = -1e9;
        for (int col = 0; col < COLS; ++col) {
            const auto cell = game.beam().landing(col);
            if (!cell) continue;
            Beam next = game.beam();
            const int cleared = resolve(next, *cell, game.waitingType());
            const double tilt = std::abs(next.tilt());
            if (tilt >= game.failRotation() * 0.9) continue;
            // Low stacks leave room, and a ball beside its kind makes a line sooner; a cleared line is worth
            // most.
            int kin = 0;
            if (cleared == 0) {
                for (int dc = -1; dc <= 1; ++dc) {
                    for (int dr = -1; dr <= 1; ++dr) {
                        const Cell near{cell->col + dc, cell->row + dr};
                        const bool inside =
                            near.col >= 0 && near.col < COLS && near.row >= 0 && near.row < ROWS;
                        if ((dc || dr) && inside && next.at(near) == game.waitingType()) ++kin;
                    }
                }
            }
            const double value =
                100.0 * cleared + 10.0 * kin - 200 * tilt / game.failRotation() + 2.0 * cell->row;
            if (value > bestValue) bestValue = value, best = col;
        }
        return best;
    }

private:
    void turn(Game& game) override {
        if (!game.isPlaying() || !game.balance().takesTouches() || !game.balance().hasWaitingBall()) return;
        const auto col = bestColumn(game);
        if (!col) return;
        driver.wait(0.5s);
        driver.tap(game.balance().toStage(Balance::centreOf({*col, 2})));
    }
};

}  // namespace velko::vuzevadovaz
