/*
 * Keeps one frog per board row in slots. init refills them all, and addItem closes a gap by
 * shifting the frogs below it up, so slot and row stay matched.
 */
#include "Queue.h"

namespace velko::dozurerizi {
namespace {

constexpr Seconds RISE_TIME = 0.3s;

}  // namespace

void Queue::build() {
    add<Image>("lotus_leaf")->tile({TILE_SIZE, ROWS * TILE_SIZE});
}

void Queue::clear() {
    for (Ptr<Item>& frog : _items) {
        if (frog) std::exchange(frog, nullptr)->dispose();
    }
}

void Queue::init(int lastType) {
    clear();
    for (int row = 0; row < ROWS; ++row) {
        const int type = row == ROWS - 1 ? lastType : _pool.next();
        _items.at(row) = add<Item>({.at = restOf(row)}, type);
    }
}

// With five rows, filling row 2 moves slots 3 and 4 to 2 and 3. The slots change at once, before
// the tweens end.
void Queue::addItem(int row, int type) {
    if (_items.at(row)) _items.at(row)->dispose();
    for (int below = row; below < ROWS - 1; ++below) {
        _items.at(below) = std::exchange(_items.at(below + 1), nullptr);
        if (_items.at(below)) tween(*_items.at(below), RISE_TIME).to(Y, restOf(below).y);
    }
    const auto frog = add<Item>({.at = restOf(ROWS)}, type);
    tween(*frog, RISE_TIME).to(Y, restOf(ROWS - 1).y);
    _items.at(ROWS - 1) = frog;
}

void Queue::hurray() {
    for (const Ptr<Item>& frog : _items) {
        if (frog) frog->success();
    }
}

}  // namespace velko::dozurerizi
