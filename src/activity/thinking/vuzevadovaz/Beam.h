#pragma once

#include <optional>
#include <vector>

#include "engine/Grid.h"

namespace velko::vuzevadovaz {

inline constexpr int ROWS = 5;
inline constexpr int COLS = 8;
inline constexpr int BALL_TYPES = 5;
inline constexpr int EMPTY_TILE = -1;

/// The balls on the beam, five rows of eight columns, row 0 at the top: where a ball lands, which lines of
/// three or more equal balls vanish, how the rest settle and how far the beam tilts.
class Beam {
public:
    Beam() : _grid(COLS, ROWS, EMPTY_TILE) {}

    int at(Cell cell) const { return _grid[cell]; }
    void put(Cell cell, int type) { _grid[cell] = type; }
    void clear(Cell cell) { _grid[cell] = EMPTY_TILE; }
    bool rowFull(int row) const;

    /// The cell where a ball dropped into the column comes to rest; none for a full column or one off the
    /// beam.
    std::optional<Cell> landing(int col) const;
    /// The cells of every straight line of three or more equal balls, each once, in the order found.
    std::vector<Cell> lines() const;
    /// Each ball falls until it lies on another or on the floor; returns the moves, lower balls first.
    std::vector<std::pair<Cell, Cell>> settle();
    /// The beam's tilt in radians, clockwise: the balls' weights times their columns' arms.
    double tilt() const;

    /// The signed distance of a column from the beam's middle, in columns; none is 0.
    static int arm(int col) { return col < COLS / 2 ? col - COLS / 2 : col - COLS / 2 + 1; }

private:
    Grid<int> _grid;
};

}  // namespace velko::vuzevadovaz
