/*
 * Keeps the kind on each seat as a number, with negative values for seats without goods. The
 * constructor deals; after that a caller asks emptySeat() for a target, passes it to move(), and
 * calls sellOut() once isSoldOut() holds.
 */
#include "Shelves.h"

#include <algorithm>
#include <deque>

namespace velko::cleargoods {

Shelves::Shelves(int cols, int rows, Random& random) : _seats(cols, rows) {
    std::vector<Seat> queue;
    for (int col = 0; col < cols; ++col) {
        for (int row = 0; row < rows; ++row) {
            _seats[{col, row}].fill(EMPTY);
            for (int order = 0; order < NUMBER_FULL; ++order) queue.push_back({{col, row}, order});
        }
    }
    random.shuffle(queue);
    std::deque<Seat> seats(queue.begin(), queue.end());
    for (int kind = 0; kind < kinds(); ++kind) {
        // The search for a seat ends: at least four seats are left for a kind's third item, and a
        // shelf with two of that kind has at most one of them.
        for (int item = 0; item < NUMBER_FULL; ++item) {
            // The third of a kind may not join the other two on their shelf.
            while (std::ranges::count(_seats[seats.front().shelf], kind) == NUMBER_FULL - 1) {
                seats.push_back(seats.front());
                seats.pop_front();
            }
            const Seat seat = seats.front();
            seats.pop_front();
            _seats[seat.shelf][seat.order] = kind;
            _dealt.push_back(seat);
        }
    }
}

std::optional<Seat> Shelves::emptySeat(Cell shelf) const {
    const auto& seats = _seats[shelf];
    for (int order = 0; order < NUMBER_FULL; ++order) {
        if (seats[order] == EMPTY) return Seat{shelf, order};
    }
    return std::nullopt;
}

void Shelves::move(const Seat& from, const Seat& to) {
    // The target's old value is overwritten unchecked, so it must be EMPTY. _dealt keeps the deal
    // and does not follow moves.
    _seats[to.shelf][to.order] = std::exchange(_seats[from.shelf][from.order], EMPTY);
}

bool Shelves::isSoldOut(Cell shelf) const {
    const auto& seats = _seats[shelf];
    // Three EMPTY seats are alike too, hence the test for a real kind first.
    return seats[0] >= 0 && std::ranges::count(seats, seats[0]) == NUMBER_FULL;
}

void Shelves::sellOut(Cell shelf) {
    _seats[shelf].fill(SOLDOUT);
}

bool Shelves::isCleared() const {
    return std::ranges::none_of(_seats, [](const auto& seats) {
        return std::ranges::any_of(seats, [](int kind) { return kind >= 0; });
    });
}

}  // namespace velko::cleargoods
