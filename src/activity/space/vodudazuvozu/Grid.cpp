#include "Grid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace velko::vodudazuvozu {
namespace {

constexpr int FIRST_LEVEL_WALLS = 13;
constexpr int LEAST_WALLS = 9;
constexpr int MOST_IN_A_CLUMP = 3;

int wallCount(int level) {
    return std::max(LEAST_WALLS, FIRST_LEVEL_WALLS + 1 - level);
}

std::vector<int> clumpSizes(int walls, Random& random) {
    std::vector<int> sizes;
    for (int left = walls; left > 0;) {
        const int most = std::min(left, MOST_IN_A_CLUMP);
        const int size = most == 1 ? 1 : static_cast<int>(std::ceil(random.uniform() * most));
        // A draw of exactly 0 would leave a clump empty.
        sizes.push_back(std::max(1, size));
        left -= sizes.back();
    }
    return sizes;
}

}  // namespace

std::vector<Cell> startingWalls(int level, Random& random) {
    std::vector<int> rowOrder(ROWS);
    std::iota(rowOrder.begin(), rowOrder.end(), 0);
    random.shuffle(rowOrder);

    std::vector<Cell> walls;
    const std::vector<int> sizes = clumpSizes(wallCount(level), random);
    for (std::size_t clump = 0; clump < sizes.size(); ++clump) {
        // There are more clumps than rows as a rule: the rest crowd the top edge.
        const int row = clump < rowOrder.size() ? rowOrder[clump] : 0;
        std::vector<int> cols(COLS);
        std::iota(cols.begin(), cols.end(), 0);
        random.shuffle(cols);
        if (row == FOX_START.row) std::erase(cols, FOX_START.col);
        for (int i = 0; i < sizes[clump]; ++i) {
            const Cell wall{cols[i], row};
            if (std::ranges::find(walls, wall) == walls.end()) walls.push_back(wall);
        }
    }
    return walls;
}

std::vector<Cell> Grid::exitCandidates() const {
    std::vector<Cell> candidates;
    const auto consider = [&](Cell cell) {
        if (!isWall(cell)) candidates.push_back(cell);
    };
    for (int col = 0; col < COLS; ++col) consider({col, 0}), consider({col, ROWS - 1});
    for (int row = 0; row < ROWS; ++row) consider({0, row}), consider({COLS - 1, row});
    return candidates;
}

// A route without bushes is always cheaper than one with, and between two free cells every step costs the
// same: so the nearest free edge cell by steps is the cheapest, and only the route to it needs the search.
FoxTurn Grid::foxTurn(Cell fox) const {
    velko::Grid<int> steps(COLS, ROWS, -1);
    steps[fox] = 0;
    for (std::vector<Cell> front{fox}; !front.empty();) {
        std::vector<Cell> next;
        for (const Cell cell : front) {
            for (const Cell neighbor : _astar.neighborsOf(cell)) {
                if (isWall(neighbor) || steps[neighbor] >= 0) continue;
                steps[neighbor] = steps[cell] + 1;
                next.push_back(neighbor);
            }
        }
        front = std::move(next);
    }
    std::optional<Cell> nearest;
    for (const Cell exit : exitCandidates()) {
        if (steps[exit] > 0 && (!nearest || steps[exit] < steps[*nearest])) nearest = exit;
    }
    // With every edge cell under a bush, or out of reach, there is nowhere to run.
    if (!nearest) return {};
    return {_astar.search(fox, *nearest).value().cells.at(1)};
}

}  // namespace velko::vodudazuvozu
