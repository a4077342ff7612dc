#pragma once

#include <array>

#include "Board.h"

namespace velko::dozurerizi {

/// The column of frogs beside the board, one for each of its rows, with a bag of kinds of its own.
class Queue : public Node {
public:
    /// Deals four frogs from the bag above one of the given kind.
    void init(int lastType);
    /// The slot of `row` has been emptied: the frogs below it move up one row, and a frog of `type` comes
    /// in at the bottom.
    void addItem(int row, int type);
    /// The frog that serves a row of the board.
    Item* getItem(int row) const { return _items.at(row).get(); }
    /// Empties a slot, for a frog that has gone over to the board.
    Ptr<Item> take(int row) { return std::exchange(_items.at(row), nullptr); }
    void hurray();
    void clear();
    /// Where the feet of a slot's frog rest.
    static Point restOf(int row) {
        return {TILE_SIZE / 2, (row + 1) * TILE_SIZE - TILE_SIZE / 2 + Item::OFFSET_Y};
    }

private:
    void build() override;

    std::array<Ptr<Item>, ROWS> _items;
    Ring<int> _pool = kindPool(ROWS * COLS);
};

}  // namespace velko::dozurerizi
