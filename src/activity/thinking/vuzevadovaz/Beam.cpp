/*
 * Finds where a dropped ball rests on the grid, which balls form lines, how the rest sink into
 * gaps and how far the weights tip the beam. The grid holds ball types alone, without pictures or
 * timing. Once a line is cleared the caller settles the grid and asks for lines again, since
 * fallen balls can form new ones.
 */
#include "Beam.h"

#include <algorithm>
#include <array>

namespace velko::vuzevadovaz {
namespace {

constexpr double MAX_MOMENT = 150;
constexpr int LINE = 3;

}  // namespace

bool Beam::rowFull(int row) const {
    for (int col = 0; col < COLS; ++col) {
        if (_grid[{col, row}] == EMPTY_TILE) return false;
    }
    return true;
}

std::optional<Cell> Beam::landing(int col) const {
    if (col < 0 || col >= COLS) return std::nullopt;
    int row = 0;
    while (row < ROWS && _grid[{col, row}] == EMPTY_TILE) ++row;
    // The scan stops at the highest ball or past the floor: with balls in rows 3 and 4 it gives
    // row 2, in an empty column row 4.
    if (row == 0) return std::nullopt;
    return Cell{col, row - 1};
}

std::vector<Cell> Beam::lines() const {
    // Along the row, the column, the diagonal falling to the right and the one rising to the right.
    constexpr std::array<Cell, 4> WAYS{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
    std::vector<Cell> found;
    const auto add = [&found](Cell cell) {
        // A line of three is walked from each of its cells, and crossing lines share one, so
        // repeats are dropped here.
        if (std::ranges::find(found, cell) == found.end()) found.push_back(cell);
    };
    for (int row = 0; row < ROWS; ++row) {
        for (int col = 0; col < COLS; ++col) {
            const Cell start{col, row};
            const int type = _grid[start];
            if (type == EMPTY_TILE) continue;
            for (const Cell way : WAYS) {
                std::vector<Cell> run{start};
                for (int sign : {1, -1}) {
                    Cell at{start.col + sign * way.col, start.row + sign * way.row};
                    while (_grid.contains(at) && _grid[at] == type) {
                        run.push_back(at);
                        at = {at.col + sign * way.col, at.row + sign * way.row};
                    }
                }
                if (std::ssize(run) >= LINE) std::ranges::for_each(run, add);
            }
        }
    }
    return found;
}

std::vector<std::pair<Cell, Cell>> Beam::settle() {
    std::vector<std::pair<Cell, Cell>> moves;
    for (int col = 0; col < COLS; ++col) {
        int floor = ROWS - 1;
        // Going upwards, the target is already vacated when a ball moves. With row 3 empty, the
        // ball in row 2 goes to 3 before the one in row 1 goes to 2.
        for (int row = ROWS - 1; row >= 0; --row) {
            const Cell from{col, row};
            if (_grid[from] == EMPTY_TILE) continue;
            const Cell to{col, floor--};
            // A ball already in place would otherwise be erased by its own move.
            if (to == from) continue;
            _grid[to] = _grid[from];
            _grid[from] = EMPTY_TILE;
            moves.emplace_back(from, to);
        }
    }
    return moves;
}

double Beam::tilt() const {
    double moment = 0;
    for (int row = 0; row < ROWS; ++row) {
        for (int col = 0; col < COLS; ++col) {
            const int type = _grid[{col, row}];
            // Type 4 in column 7 adds 4 * 5 = 20, about 0.13 radians after the division; the same
            // ball in column 0 cancels it.
            if (type != EMPTY_TILE) moment += arm(col) * (type + 1);
        }
    }
    return moment / MAX_MOMENT;
}

}  // namespace velko::vuzevadovaz
