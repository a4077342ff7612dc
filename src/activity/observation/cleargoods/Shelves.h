#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko::cleargoods {

/// A place for one item: a shelf, and the seat on it from the left.
struct Seat {
    Cell shelf;
    int order = 0;

    bool operator==(const Seat&) const = default;
};

/// A unit of shelves with three seats each, and the rules of moving goods about it: three of one kind on one
/// shelf sell it out. Kinds are numbers from 0.
class Shelves {
public:
    static constexpr int NUMBER_FULL = 3;
    static constexpr int EMPTY = -1;
    static constexpr int SOLDOUT = -2;

    Shelves() = default;
    /// Deals three of each of `cols × rows − 1` kinds on the seats at random, none three alike on a shelf, so
    /// that three seats stay empty.
    Shelves(int cols, int rows, Random& random);

    int cols() const { return _seats.cols(); }
    int rows() const { return _seats.rows(); }
    int kinds() const { return cols() * rows() - 1; }
    /// The kind on a seat, `EMPTY` or `SOLDOUT`.
    int at(const Seat& seat) const { return _seats[seat.shelf][seat.order]; }
    /// Every seat that holds an item, in the order in which they were dealt.
    const std::vector<Seat>& dealt() const { return _dealt; }

    /// The first empty seat of a shelf from the left, if there is one.
    std::optional<Seat> emptySeat(Cell shelf) const;
    void move(const Seat& from, const Seat& to);
    bool isSoldOut(Cell shelf) const;
    /// Marks a shelf that holds three of a kind as sold out.
    void sellOut(Cell shelf);
    bool isCleared() const;

private:
    Grid<std::array<int, NUMBER_FULL>> _seats;
    std::vector<Seat> _dealt;
};

}  // namespace velko::cleargoods
