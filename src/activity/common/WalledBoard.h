#pragma once

#include <functional>

#include "activity/common/ISearchable.h"

namespace velko {

/// A board of open and blocked cells. A step costs the price of the cell it leaves plus that of the cell it
/// enters, so a route is clear when it costs less than `BLOCKED_COST`, or twice that if it starts blocked.
class WalledBoard : public ISearchable {
public:
    static constexpr double OPEN_COST = 1;
    static constexpr double BLOCKED_COST = 10000;

    /// `isBlocked` is asked during each search, so the board may change between searches.
    WalledBoard(int cols, int rows, std::function<bool(Cell)> isBlocked)
        : _cols(cols), _rows(rows), _isBlocked(std::move(isBlocked)) {}

    int cols() const override { return _cols; }
    int rows() const override { return _rows; }
    double transitionCost(Cell from, Cell to) const override { return priceOf(from) + priceOf(to); }

private:
    double priceOf(Cell cell) const { return _isBlocked(cell) ? BLOCKED_COST : OPEN_COST; }

    int _cols;
    int _rows;
    std::function<bool(Cell)> _isBlocked;
};

}  // namespace velko
