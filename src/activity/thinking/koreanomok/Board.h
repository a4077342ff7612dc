#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Grid.h"

namespace velko::koreanomok {

/// Points across every board, whatever its height.
inline constexpr int COLS = 24;
/// The run that wins: exactly this long, not longer.
inline constexpr int NO_TO_WIN = 5;

// What a point holds.
inline constexpr int EMPTY_TILE = 0;
inline constexpr int PLAYER_TILE = 1;
inline constexpr int ENEMY_TILE = -1;
/// Read for a point off the grid.
inline constexpr int VOID_TILE = -2;

inline constexpr int SUCCESS_SCORE = 100;

/// A won game brings 100 less the player's stones in it, and never takes points away.
constexpr int pointsForWin(int noDols) {
    return noDols < SUCCESS_SCORE ? SUCCESS_SCORE - noDols : 0;
}

/// What a stone brings.
enum class Outcome { turnPasses, won, full };

/// A point and what the computer thinks of it: the lower, the sooner it is taken.
struct Candidate {
    int weight = 0;
    Cell cell;
};

/// The ruled board of five in a row: `rows` by 24 points, the player's stones 1 and the computer's −1. A side
/// wins with a stone that completes exactly five along a row, a column or a diagonal.
///
/// The computer looks no move ahead: it weighs every point by the stones diagonally next to it, by its own
/// runs, by the player's threes and fours, and by twenty shapes of the player's that threaten five, and takes
/// the lightest empty point. The same board always gets the same answer.
class Board {
public:
    explicit Board(int rows = 12);

    int rows() const { return _grid.rows(); }
    int cols() const { return _grid.cols(); }
    bool contains(Cell cell) const { return _grid.contains(cell); }
    /// `VOID_TILE` off the grid.
    int at(Cell cell) const { return contains(cell) ? _grid[cell] : VOID_TILE; }
    int stones() const { return _stones; }
    bool operator==(const Board& other) const { return _grid == other._grid; }
    bool isFull() const { return _stones == rows() * cols(); }

    /// Puts a stone of `side` on an empty point, and tells what it brings.
    Outcome place(Cell cell, int side);
    /// The longest unbroken run of the stone's side through it that is exactly five, along any of its four
    /// lines.
    bool completesFive(Cell cell) const;

    /// Every point, weighted, lightest first; points of equal weight in reading order.
    std::vector<Candidate> candidates() const;
    /// The first empty point of the candidates. The board must not be full.
    Cell computerChoice() const;

    /// Every line of the board in the order the computer scans them: rows, columns, down-right diagonals
    /// from the left edge and then the top edge, down-left diagonals from the right edge and then the top
    /// edge. The two corner diagonals appear twice.
    const std::vector<std::vector<Cell>>& lines() const { return *_lines; }
    /// The points of a line, "0" empty, "1" the player's and "2" the computer's.
    std::string textOf(const std::vector<Cell>& line) const;

private:
    void weighRuns(Grid<int>& weights, Cell stone) const;
    void weighThreats(Grid<int>& weights) const;
    void weighTricks(Grid<int>& weights) const;
    int runThrough(Cell cell, Cell step) const;

    Grid<int> _grid;
    int _stones = 0;
    std::shared_ptr<const std::vector<std::vector<Cell>>> _lines;
};

}  // namespace velko::koreanomok
