/*
 * Searches a board best first: the queue holds whole routes, and the one with the least cost so
 * far plus estimate is taken out and extended by one step each way. The search ends at the goal,
 * with an empty queue or when its time is up. A subclass can change which steps there are, how
 * long they count and what the estimate is.
 */
#include "activity/common/Astar.h"

#include <map>
#include <set>

namespace velko {
namespace {

// The straight steps must come first, as `stepsFrom` cuts the list after four when diagonals are
// not allowed.
constexpr Cell STEPS[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
constexpr std::size_t STRAIGHT_STEPS = 4;

double distanceBetween(Cell a, Cell b) {
    return distance({a.col, a.row}, {b.col, b.row});
}

}  // namespace

Astar::Astar(const ISearchable& board, SearchOptions options) : _board(board), _options(std::move(options)) {}

std::optional<Route> Astar::search(Cell start, Cell goal) const {
    if (!onBoard(start) || !onBoard(goal)) return std::nullopt;

    const auto began = _options.now();
    std::set<Cell> closed;
    // By cost so far plus the estimate of the rest. A multimap keeps equal keys in their order of arrival.
    std::multimap<double, Route> queue = {{0, Route{.cells = {start}}}};
    while (!queue.empty() && _options.now() - began <= _options.maxSearchTime) {
        Route route = std::move(queue.extract(queue.begin()).mapped());
        const Cell last = route.cells.back();
        if (last == goal) return route;
        // Several routes to one cell can wait in the queue; the first to come out closes the cell,
        // and the others are dropped here.
        if (!closed.insert(last).second) continue;

        for (const Cell next : neighborsOf(last)) {
            if (closed.contains(next)) continue;
            Route longer = route;
            longer.cells.push_back(next);
            longer.cost += stepLength(last, next) * _board.transitionCost(last, next);
            const double promise = longer.cost + estimate(next, goal);
            queue.emplace(promise, std::move(longer));
        }
    }
    return std::nullopt;
}

std::vector<Cell> Astar::neighborsOf(Cell cell) const {
    std::vector<Cell> neighbors;
    for (const Cell step : stepsFrom(cell)) {
        if (onBoard(cell + step)) neighbors.push_back(cell + step);
    }
    return neighbors;
}

std::span<const Cell> Astar::stepsFrom(Cell) const {
    return {STEPS, _options.allowDiag ? std::size(STEPS) : STRAIGHT_STEPS};
}

double Astar::stepLength(Cell from, Cell to) const {
    return distanceBetween(from, to);
}

double Astar::estimate(Cell from, Cell goal) const {
    // A straight line is never more than the rest of the way costs as long as no transition costs
    // less than 1; only then is the route found sure to be the cheapest.
    return distanceBetween(from, goal);
}

bool Astar::onBoard(Cell cell) const {
    return Rect(0, 0, _board.cols(), _board.rows()).contains(Point{cell.col, cell.row});
}

}  // namespace velko
