/*
 * Deals tiles evenly, finds the group around a tapped tile and closes the gaps that its removal
 * leaves. `fall` and `closeColumns` change the board at once and return the moves made. `remove`
 * only empties cells, so the tiles above stay put until `fall` is called.
 */
#include "Board.h"

#include <algorithm>

#include "engine/Random.h"

namespace velko::collapse {

std::vector<int> Board::pool(int kinds) {
    std::vector<int> pool;
    const int cells = COLS * ROWS;
    // `kinds` must be at least 1. The remainder goes to the first kinds in turn: 100 cells and 7
    // kinds would give 14 of each, then one more of kinds 0 and 1.
    for (int kind = 0; kind < kinds; ++kind) pool.insert(pool.end(), cells / kinds, kind);
    while (std::ssize(pool) < cells) pool.push_back(static_cast<int>(pool.size()) % kinds);
    return pool;
}

Board Board::dealt(int kinds, Random& random) {
    const std::vector<int> kindsInOrder = random.shuffled(pool(kinds));
    Grid<int> items(COLS, ROWS);
    std::ranges::copy(kindsInOrder, items.begin());
    return Board(std::move(items));
}

bool Board::isEmpty() const {
    return std::ranges::all_of(_items, [](int kind) { return kind == EMPTY_TILE; });
}

std::vector<Cell> Board::group(Cell tapped) const {
    std::vector<Cell> group;
    // An empty cell gives an empty group; otherwise the tapped cell comes first.
    if (kindAt(tapped) != EMPTY_TILE) collect(tapped, kindAt(tapped), group);
    return group;
}

void Board::collect(Cell cell, int kind, std::vector<Cell>& group) const {
    group.push_back(cell);
    for (const Direction side : {Direction::up, Direction::left, Direction::right, Direction::down}) {
        const Cell next = cell.neighbor(side);
        // The group doubles as the record of visited cells, without which two neighbours would
        // call each other forever.
        if (kindAt(next) == kind && std::ranges::find(group, next) == group.end()) collect(next, kind, group);
    }
}

void Board::remove(const std::vector<Cell>& cells) {
    for (const Cell cell : cells) _items[cell] = EMPTY_TILE;
}

std::vector<Move> Board::fall() {
    std::vector<Move> moves;
    for (int col = 0; col < COLS; ++col) {
        // `floor` is the lowest row not yet settled. Going upwards, tiles in the bottom row and 3
        // and 5 rows above it end up 0, 1 and 2 rows above it, in the same order.
        int floor = ROWS - 1;
        for (int row = ROWS - 1; row >= 0; --row) {
            const Cell from{col, row};
            if (_items[from] == EMPTY_TILE) continue;
            const Cell to{col, floor--};
            // A tile already in place is left out of the moves.
            if (to == from) continue;
            _items[to] = std::exchange(_items[from], EMPTY_TILE);
            moves.push_back({from, to});
        }
    }
    return moves;
}

bool Board::isColumnEmpty(int col) const {
    for (int row = 0; row < ROWS; ++row) {
        if (_items[{col, row}] != EMPTY_TILE) return false;
    }
    return true;
}

std::vector<Move> Board::closeColumns() {
    std::vector<Move> moves;
    // `free` is the next column to fill and never passes `col`, so tiles only move left into a
    // column that is already empty. With column 1 empty, column 2 goes to 1 and column 3 to 2.
    int free = 0;
    for (int col = 0; col < COLS; ++col) {
        if (isColumnEmpty(col)) continue;
        if (col != free) {
            for (int row = 0; row < ROWS; ++row) {
                const Cell from{col, row};
                if (_items[from] == EMPTY_TILE) continue;
                // The row is kept, so a column moves over as it stands, gaps included.
                const Cell to{free, row};
                _items[to] = std::exchange(_items[from], EMPTY_TILE);
                moves.push_back({from, to});
            }
        }
        ++free;
    }
    return moves;
}

}  // namespace velko::collapse
