#pragma once

#include <functional>
#include <optional>
#include <span>

#include "activity/common/ISearchable.h"
#include "engine/Time.h"

namespace velko {

/// A way across a board.
struct Route {
    std::vector<Cell> cells;  ///< The start first, the goal last.
    double cost = 0;
};

struct SearchOptions {
    bool allowDiag = true;
    Seconds maxSearchTime = 2s;
    std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
};

/// Finds the cheapest route over a board of square cells. A route through walls is found like any other:
/// callers tell it by its cost. Of routes that promise alike, the one that was found first is taken further.
class Astar {
public:
    /// The board must outlive the search.
    explicit Astar(const ISearchable& board, SearchOptions options = {});
    virtual ~Astar() = default;

    /// Nothing if an end lies off the board, or if the search takes longer than it may.
    std::optional<Route> search(Cell start, Cell goal) const;

    /// Those on the board, in the order tried: right, down, left, up, then the diagonals.
    std::vector<Cell> neighborsOf(Cell cell) const;

private:
    virtual std::span<const Cell> stepsFrom(Cell cell) const;
    virtual double stepLength(Cell from, Cell to) const;
    virtual double estimate(Cell from, Cell goal) const;
    bool onBoard(Cell cell) const;

    const ISearchable& _board;
    SearchOptions _options;
};

}  // namespace velko
