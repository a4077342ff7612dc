#pragma once

#include <optional>
#include <vector>

#include "activity/common/AstarHexa.h"
#include "activity/common/WalledBoard.h"
#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko::vodudazuvozu {

inline constexpr int COLS = 11;
inline constexpr int ROWS = 5;
/// Where the fox starts every level.
inline constexpr Cell FOX_START{5, 2};

/// The bushes that a level starts with: fewer as the levels rise, scattered in small clumps over the rows,
/// never on the fox.
std::vector<Cell> startingWalls(int level, Random& random);

/// What the fox does on its turn.
struct FoxTurn {
    /// The cell it steps to; none when no way without bushes leads to a free edge cell.
    std::optional<Cell> step;
    bool trapped() const { return !step; }
};

/// The hexagonal board of bushes and free cells, with odd rows half a cell to the right, and the fox's mind:
/// it always heads for the nearest free edge cell by a way without bushes.
class Grid {
public:
    Grid() : _walls(COLS, ROWS, false), _astar(_board) {}
    // The search keeps a reference to its own board, so a copy takes only the bushes.
    Grid(const Grid& other) : _walls(other._walls), _astar(_board) {}
    Grid& operator=(const Grid& other) {
        _walls = other._walls;
        return *this;
    }

    /// Empties the board.
    void initialize() { _walls = velko::Grid<bool>(COLS, ROWS, false); }
    void setWall(Cell cell) { _walls[cell] = true; }
    bool isWall(Cell cell) const { return _walls[cell]; }
    bool contains(Cell cell) const { return _walls.contains(cell); }

    static bool isEdge(Cell cell) {
        return cell.col == 0 || cell.col == COLS - 1 || cell.row == 0 || cell.row == ROWS - 1;
    }
    /// The free edge cells, in the order the fox weighs them: the top and bottom rows column by column, then
    /// the left and right columns row by row, so that a free corner comes twice.
    std::vector<Cell> exitCandidates() const;
    /// The fox takes the first step of the cheapest route to a free edge cell, the first candidate winning a
    /// tie; a route that must cross a bush means it is trapped.
    FoxTurn foxTurn(Cell fox) const;
    const AstarHexa& search() const { return _astar; }

private:
    velko::Grid<bool> _walls;
    WalledBoard _board{COLS, ROWS, [this](Cell cell) { return _walls[cell]; }};
    AstarHexa _astar;
};

}  // namespace velko::vodudazuvozu
