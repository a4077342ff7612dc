#pragma once

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "activity/composition/dozurerizi/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::dozurerizi {

/// A pond and its queue, as the player foresees them.
struct Pond {
    LineGrid grid;
    std::vector<int> queue;
};

/// Every cell into which the queue frog of its row would line up.
inline std::vector<Cell> leapsOf(const Pond& pond) {
    std::vector<Cell> cells;
    for (int row = ROWS - 1; row >= 0; --row) {
        for (int col = 0; col < COLS; ++col) {
            if (searchStreakPossible(pond.grid, pond.queue.at(row), {col, row})) cells.push_back({col, row});
        }
    }
    return cells;
}

/// A tap that lines a queue frog up, and what it leads to.
struct Leap {
    Cell cell;
    /// Frogs of the first line.
    int cleared = 0;
    /// Clearings of the whole cascade, as far as the pond's bag tells.
    int clearings = 0;
    Pond after;
};

/// Plays a leap out on a copy of the pond, whose bag deals what the real one will: each clearing as a
/// whole, the falls and refills after it, and the queue closing up.
inline Leap foresee(const Pond& pond, Cell cell) {
    Leap leap{cell, 0, 0, pond};
    LineGrid& grid = leap.after.grid;
    std::vector<int>& queue = leap.after.queue;
    grid.set(cell, queue.at(cell.row));
    std::vector<Cell> line = grid.lineThrough(cell);
    leap.cleared = static_cast<int>(line.size());
    while (!line.empty()) {
        grid.clear(line);
        ++leap.clearings;
        grid.fall();
        grid.refill();
        line = grid.allInLines();
    }
    queue.erase(queue.begin() + cell.row);
    queue.push_back(getItemForStreak(grid));
    return leap;
}

/// How many moves, up to `depth`, the play can go on from the pond.
inline int movesLeft(const Pond& pond, int depth) {
    if (depth == 0) return 0;
    int most = 0;
    for (const Cell cell : leapsOf(pond)) {
        most = std::max(most, 1 + movesLeft(foresee(pond, cell).after, depth - 1));
        if (most == depth) break;
    }
    return most;
}

/// How far ahead the player looks for a way on.
inline constexpr int FORESIGHT = 4;

/// Of every frog that some queue frog could replace to stand in a line, the one after which the play goes
/// on longest, looking a few moves ahead; then the one with the most clearings and the longest line.
inline std::optional<Leap> bestLeap(const Game& game) {
    Pond now{game.board().grid(), {}};
    for (int row = 0; row < ROWS; ++row) {
        const Item* jumper = game.queue().getItem(row);
        if (!jumper) return {};
        now.queue.push_back(jumper->type());
    }
    std::optional<Leap> best;
    std::tuple<int, int, int, int, int> bestRank;
    for (const Cell cell : leapsOf(now)) {
        Leap leap = foresee(now, cell);
        const std::vector<Cell> next = leapsOf(leap.after);
        int onward = 0;
        for (const Cell then : next) onward += leapsOf(foresee(leap.after, then).after).empty() ? 0 : 1;
        const std::tuple rank{movesLeft(leap.after, FORESIGHT), std::min(onward, 2), leap.clearings, onward,
                              leap.cleared};
        if (!best || rank > bestRank) {
            best = std::move(leap);
            bestRank = rank;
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
