#pragma once

#include <vector>

#include "engine/Grid.h"

namespace velko {
class Random;
}

namespace velko::collapse {

inline constexpr int COLS = 12;
inline constexpr int ROWS = 6;
inline constexpr int EMPTY_TILE = -1;

/// A gift that changes its cell, as gifts fall or columns close up.
struct Move {
    Cell from;
    Cell to;
};

/// The rules of a wall of gifts: a tap takes away the tapped gift with every gift of its kind that touches it
/// through its sides, the gifts above fall into the gaps, and empty columns close up to the left. Kinds count
/// from 0.
class Board {
public:
    /// Empty.
    Board() = default;
    explicit Board(Grid<int> items) : _items(std::move(items)) {}

    /// As many of each kind as the cells allow, the first kinds one more where they do not share out evenly,
    /// in a shuffled order.
    static Board dealt(int kinds, Random& random);
    /// What is dealt, before the shuffle: kind by kind, and then the first kinds once more.
    static std::vector<int> pool(int kinds);

    /// `EMPTY_TILE` for an empty cell and for one off the board.
    int kindAt(Cell cell) const { return _items.contains(cell) ? _items[cell] : EMPTY_TILE; }
    const Grid<int>& items() const { return _items; }
    bool isEmpty() const;
    bool operator==(const Board&) const = default;

    /// The tapped gift first, and then those of its kind joined to it; empty for an empty cell.
    std::vector<Cell> group(Cell tapped) const;
    void remove(const std::vector<Cell>& cells);
    /// Lets every gift fall onto the one below it, or onto the floor.
    std::vector<Move> fall();
    /// Moves the columns that hold gifts to the left, in their order.
    std::vector<Move> closeColumns();

private:
    void collect(Cell cell, int kind, std::vector<Cell>& group) const;
    bool isColumnEmpty(int col) const;

    Grid<int> _items{COLS, ROWS, EMPTY_TILE};
};

}  // namespace velko::collapse
