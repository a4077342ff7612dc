#pragma once

#include <vector>

#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko {

/// The rules of a board on which three or more tiles of one kind in a row or a column clear, the tiles above
/// fall into the gaps and new ones come in from a bag. Kinds count from 0; an empty cell holds `EMPTY`. It
/// knows nothing of time: `CascadeBoard` runs its steps.
class LineGrid {
public:
    static constexpr int EMPTY = -1;
    /// The shortest run that clears.
    static constexpr int LINE = 3;

    enum class Along { row, column };

    struct Fall {
        Cell from;
        Cell to;
    };
    struct Drop {
        Cell cell;
        int kind;
        /// Whether it completed a line with what the grid held when it came.
        bool completesLine;
    };

    LineGrid() = default;
    /// An empty grid. The bag holds `copies` of every kind, shuffled, and is never rebuilt. At least three
    /// kinds are needed, or a deal could not avoid lines.
    LineGrid(int cols, int rows, int kinds, int copies, Random& random = rng());

    int cols() const { return _grid.cols(); }
    int rows() const { return _grid.rows(); }
    int kinds() const { return _kinds; }
    bool contains(Cell cell) const { return _grid.contains(cell); }
    int at(Cell cell) const { return _grid[cell]; }
    /// For tests and fixtures.
    void set(Cell cell, int kind) { _grid[cell] = kind; }

    /// The length of the run of equal kinds through a cell, along a row or a column; 0 for an empty cell.
    int run(Cell cell, Along along) const;
    bool inLine(Cell cell) const;

    /// Fills the grid row by row from the bag, drawing again for any kind that would complete a line, so
    /// that the deal holds none.
    void deal();
    /// Exchanges two cells if that puts either in a line, and says whether it did.
    bool trySwap(Cell first, Cell second);
    /// Whether exchanging them would put either in a line; the grid is left as it is.
    bool wouldLine(Cell first, Cell second) const;
    /// The cell and its runs of three or more, each cell once; empty if it is in no line.
    std::vector<Cell> lineThrough(Cell cell) const;
    /// Every cell in a line, from the bottom row up, each row from the left.
    std::vector<Cell> allInLines() const;
    void clear(const std::vector<Cell>& cells);
    /// Moves every tile down past the empty cells below it, column by column from the bottom up.
    std::vector<Fall> fall();
    /// Fills every empty cell from the bag, from the bottom row up, with no redraw: new lines may form.
    std::vector<Drop> refill();

private:
    int runAlong(Cell cell, Cell step) const;

    Grid<int> _grid;
    int _kinds = 0;
    Ring<int> _bag;
};

}  // namespace velko
