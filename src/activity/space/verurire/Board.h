#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Grid.h"

namespace velko::verurire {

/// What a cell of the grid holds: no ground, empty ground, a flower of a type (0 to 9) or a pipe cell of the
/// trail of a type (`PIPE` + type).
inline constexpr int VACANT_TILE = -2;
inline constexpr int EMPTY_TILE = -1;
inline constexpr int PIPE = 10;
inline constexpr int MAX_PAIRS = 5;

/// One flower of a pair, with the pipe cells of the trail drawn from it, in the order laid.
struct Flower {
    int type = 0;
    Cell cell;
    std::vector<Cell> pipes;
    /// Its pair is joined.
    bool connected = false;
};

/// What a touch did to the board, for the sound it makes.
enum class Step {
    none,
    /// A flower or a pipe was touched, or a pipe cell laid.
    selected,
    /// The finger left the grid, and the trail being drawn is gone.
    wrong,
    /// The trail reached the partner.
    joined,
    /// The finger went back along the trail.
    shortened,
};

/// A board of ground tiles holding pairs of flowers, on which trails are drawn from one flower of a pair to
/// the other through neighbouring empty tiles. It is solved when every pair is joined and no empty tile is
/// left. Cells are (col, row) from the top left.
class Board {
public:
    /// A board as the data file holds it: {"rows", "cols", "tiles": [[row, col], ...], "flowers": [[[row,
    /// col], [row, col]], ...], "paths": [[[row, col], ...], ...]}, the paths being a solution, one trail a
    /// pair from its first flower to its second. A board that breaks the form is refused with a `DataError`.
    static Board parse(std::string_view json);
    Board() = default;
    Board(int cols, int rows, const std::vector<Cell>& tiles, const std::vector<std::array<Cell, 2>>& pairs,
          std::vector<std::vector<Cell>> solution = {});

    int cols() const { return _grid.cols(); }
    int rows() const { return _grid.rows(); }
    bool contains(Cell cell) const { return _grid.contains(cell); }
    int at(Cell cell) const { return _grid[cell]; }
    /// Both flowers of pair 0, then those of pair 1, ...
    const std::vector<Flower>& flowers() const { return _flowers; }
    int pairs() const { return static_cast<int>(_flowers.size()) / 2; }
    /// The flower whose trail is being drawn.
    std::optional<int> current() const { return _current; }
    /// The trails kept with the board, each from the first flower of its pair to the second, both included.
    const std::vector<std::vector<Cell>>& solution() const { return _solution; }

    Step touchBegan(Cell cell);
    Step touchMoved(Cell cell);
    /// Drops the flower being drawn from; says whether the board is solved.
    bool touchEnded();
    bool isSolved() const;

private:
    int partnerOf(int flower) const;
    /// Takes the trail of a pair away, and parts it.
    void clearPiping(int flower);
    void shortenTo(Flower& flower, std::size_t length);

    Grid<int> _grid;
    std::vector<Flower> _flowers;
    std::optional<int> _current;
    std::vector<std::vector<Cell>> _solution;
};

}  // namespace velko::verurire
