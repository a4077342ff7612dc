/*
 * Holds the rules of the stone-turning game, without drawing or timing. chains walks out from a
 * cell to find what a move would turn, candidates walks out from a side's stones to find its
 * moves, and play writes a move into the grid. The sides are 1 and -1, so -side is the opponent
 * throughout.
 */
#include "Board.h"

#include <array>
#include <stdexcept>

namespace velko::captureandturn {
namespace {

/// Left, right, up, down, up-left, down-right, up-right, down-left.
constexpr std::array<Cell, 8> LINES{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}}};

bool isCorner(Cell cell) {
    return (cell.col == 0 || cell.col == COLS - 1) && (cell.row == 0 || cell.row == ROWS - 1);
}

bool isBorder(Cell cell) {
    return cell.col == 0 || cell.col == COLS - 1 || cell.row == 0 || cell.row == ROWS - 1;
}

}  // namespace

void Board::setUp() {
    put({7, 3}, PLAYER_TILE);
    put({8, 4}, PLAYER_TILE);
    put({8, 3}, ENEMY_TILE);
    put({7, 4}, ENEMY_TILE);
}

std::vector<Cell> Board::chains(Cell cell, int side) const {
    std::vector<Cell> turned;
    for (const Cell line : LINES) {
        std::vector<Cell> run;
        Cell at = cell + line;
        // Off the board reads as empty, so the walk ends at the edge and such a run is dropped.
        // After setUp, a player's stone on {9, 3} passes {8, 3} and meets {7, 3}, so {8, 3} turns.
        while (this->at(at) == -side) {
            run.push_back(at);
            at = at + line;
        }
        if (!run.empty() && this->at(at) == side) turned.insert(turned.end(), run.begin(), run.end());
    }
    return turned;
}

std::vector<Cell> Board::candidates(int side) const {
    std::vector<Cell> cells;
    for (int row = 0; row < ROWS; ++row) {
        for (int col = 0; col < COLS; ++col) {
            if (_grid[{col, row}] != side) continue;
            for (const Cell line : LINES) {
                Cell at = Cell{col, row} + line;
                int passed = 0;
                while (this->at(at) == -side) {
                    at = at + line;
                    ++passed;
                }
                // contains is needed because at also gives EMPTY_TILE beyond the edge. After setUp
                // the player gets {9, 3}, {7, 5}, {6, 4} and {8, 2}, in that order.
                if (passed > 0 && contains(at) && this->at(at) == EMPTY_TILE) cells.push_back(at);
            }
        }
    }
    return cells;
}

// Does not test the move: a taken cell is overwritten, and a stone that closes nothing is still
// put down.
std::vector<Cell> Board::play(Cell cell, int side) {
    const std::vector<Cell> turned = chains(cell, side);
    put(cell, side);
    for (const Cell stone : turned) put(stone, side);
    return turned;
}

int Board::count(int side) const {
    int stones = 0;
    for (int row = 0; row < ROWS; ++row) {
        for (int col = 0; col < COLS; ++col) stones += _grid[{col, row}] == side;
    }
    return stones;
}

// Two passes let a corner late in the list beat a border cell before it. A random number is drawn
// only when neither is found.
Cell Board::enemyChoice(const std::vector<Cell>& candidates, Random& random) {
    if (candidates.empty()) throw std::invalid_argument("no move to choose");
    for (const Cell cell : candidates) {
        if (isCorner(cell)) return cell;
    }
    for (const Cell cell : candidates) {
        if (isBorder(cell)) return cell;
    }
    return candidates[random.below(candidates.size())];
}

}  // namespace velko::captureandturn
