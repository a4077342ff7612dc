#pragma once

#include <vector>

#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko::captureandturn {

inline constexpr int ROWS = 8;
inline constexpr int COLS = 16;
inline constexpr int PLAYER_TILE = 1;
inline constexpr int ENEMY_TILE = -1;
inline constexpr int EMPTY_TILE = 0;

/// The board of capture by enclosure: a stone may go only where it closes a run of the other side's stones
/// against one of the mover's own, along any of the eight lines; every run so closed turns.
class Board {
public:
    Board() : _grid(COLS, ROWS, EMPTY_TILE) {}

    /// The four stones in the middle.
    void setUp();
    /// Off the board a cell reads as empty.
    int at(Cell cell) const { return _grid.contains(cell) ? _grid[cell] : EMPTY_TILE; }
    bool contains(Cell cell) const { return _grid.contains(cell); }
    void put(Cell cell, int side) { _grid[cell] = side; }

    /// The stones that a stone of `side` on `cell` would turn: run after run, in the fixed order of the
    /// lines, each nearest first. None where the move is not allowed.
    std::vector<Cell> chains(Cell cell, int side) const;
    /// Where `side` may move: a cell once for every own stone and line that reaches it, the stones taken row
    /// by row from the top and each line in the fixed order.
    std::vector<Cell> candidates(int side) const;
    /// Puts the stone and turns what it closes; returns the turned stones in order.
    std::vector<Cell> play(Cell cell, int side);
    int count(int side) const;

    /// The computer's choice among its candidates: the first corner, else the first cell on the border,
    /// else any of them at random, a cell listed twice being twice as likely.
    static Cell enemyChoice(const std::vector<Cell>& candidates, Random& random);

private:
    Grid<int> _grid;
};

}  // namespace velko::captureandturn
