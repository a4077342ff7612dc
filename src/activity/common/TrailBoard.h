#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Grid.h"

namespace velko {

/// One end of a pair, with the pipe cells of the trail drawn from it, in the order laid.
struct TrailEnd {
    int type = 0;
    Cell cell;
    std::vector<Cell> pipes;
    /// Its pair is joined.
    bool connected = false;
};

/// What a touch did to a trail board, for the sound it makes.
enum class TrailStep {
    none,
    /// An end or a pipe was touched, or a pipe cell laid.
    selected,
    /// The finger left the grid, and the trail being drawn is gone.
    wrong,
    /// The trail reached the partner.
    joined,
    /// The finger went back along the trail.
    shortened,
};

/// The limits of a kind of trail board, and how its pairs join.
struct TrailRules {
    int maxCols = 10;
    int maxRows = 10;
    int maxPairs = 8;
    /// Whether two ends side by side join without a pipe cell between them.
    bool joinsWithoutPipe = true;
};

/// A board of cells holding pairs of ends, on which trails are drawn from one end of a pair to the other
/// through neighbouring empty cells; a trail joins its partner only from the cell beside it, so trails never
/// break. It is solved when every pair is joined and no empty cell is left. Cells are (col, row) from the top
/// left; a cell may have no ground at all.
class TrailBoard {
public:
    /// What a cell of the grid holds: no ground, empty ground, an end of a pair (its type, from 0) or a pipe
    /// cell of the trail of a type (`PIPE` + type).
    static constexpr int VACANT = -2;
    static constexpr int EMPTY = -1;
    static constexpr int PIPE = 10;

    TrailBoard() = default;
    /// `tiles` are the cells with ground; `solution` is one trail a pair from its first end to its second,
    /// both included, or none. A board that breaks the rules' limits is refused with a `DataError`.
    TrailBoard(int cols, int rows, const std::vector<Cell>& tiles,
               const std::vector<std::array<Cell, 2>>& pairs, std::vector<std::vector<Cell>> solution = {},
               TrailRules rules = {});

    int cols() const { return _grid.cols(); }
    int rows() const { return _grid.rows(); }
    bool contains(Cell cell) const { return _grid.contains(cell); }
    int at(Cell cell) const { return _grid[cell]; }
    /// Both ends of pair 0, then those of pair 1, ...
    const std::vector<TrailEnd>& ends() const { return _ends; }
    int pairs() const { return static_cast<int>(_ends.size()) / 2; }
    int partnerOf(int end) const;
    /// The end whose trail is being drawn.
    std::optional<int> current() const { return _current; }
    const std::vector<std::vector<Cell>>& solution() const { return _solution; }

    TrailStep touchBegan(Cell cell);
    TrailStep touchMoved(Cell cell);
    /// Drops the end being drawn from; says whether the board is solved.
    bool touchEnded();
    bool isSolved() const;

private:
    /// Takes the trail of a pair away, and parts it.
    void clearPiping(int end);
    void shortenTo(TrailEnd& end, std::size_t length);

    Grid<int> _grid;
    std::vector<TrailEnd> _ends;
    std::optional<int> _current;
    std::vector<std::vector<Cell>> _solution;
    TrailRules _rules;
};

/// Whether two cells share a side.
inline bool besides(Cell a, Cell b) {
    return std::abs(a.col - b.col) + std::abs(a.row - b.row) == 1;
}

}  // namespace velko
