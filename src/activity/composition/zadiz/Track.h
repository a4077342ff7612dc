#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Grid.h"

namespace velko::zadiz {

inline constexpr int COLS = 11;
inline constexpr int ROWS = 7;
inline constexpr int NO_KINDS = 5;
inline constexpr int NO_ORIENTATIONS = 4;

/// Two digits naming a cell's place on the frame of a rectangle, row then column, each 1 to 3: "11" is a
/// top-left corner, "12" a top edge. "00" is an empty cell.
using Code = std::string;
inline const Code EMPTY = "00";

/// The two sides through which the track of a code leaves its cell.
std::array<Direction, 2> openings(const Code& code);
bool opensTo(const Code& code, Direction side);

/// One cell of a piece: its code, and where it lies from the piece's pivot cell.
struct PieceCell {
    Code code;
    Cell offset;
};

/// A piece in one orientation: one unbroken run of track whose first cell is an end of the run.
using Layout = std::vector<PieceCell>;

/// Kind 0 one corner, 1 one straight, 2 a corner with a straight on each arm, 3 a straight of three, 4 an
/// arch of five. Orientation k + 1 is orientation k turned a quarter clockwise.
const Layout& layoutOf(int kind, int orientation);

/// The board of settled track, and the loop that a placement closes.
class Board {
public:
    Board() : _grid(COLS, ROWS, EMPTY) {}

    const Grid<Code>& grid() const { return _grid; }
    void clear() { _grid = Grid<Code>(COLS, ROWS, EMPTY); }

    /// Whether every cell of the piece lies on the board and is empty.
    bool fits(int kind, int orientation, Cell pivot) const;
    /// Settles a piece that fits, and returns the loop that it closes: its cells in trace order from the
    /// piece's first cell, each once, and empty when it closes none. The loop's cells are empty again.
    std::vector<Cell> place(int kind, int orientation, Cell pivot);
    /// As `place` traces it.
    std::vector<Cell> loopThrough(Cell start) const;

private:
    Grid<Code> _grid;
};

/// What a loop is worth: its cells, and its start once more.
inline int tileCount(const std::vector<Cell>& loop) {
    return loop.empty() ? 0 : static_cast<int>(loop.size()) + 1;
}

}  // namespace velko::zadiz
