/*
 * Searches breadth first from the start, noting for each cell reached the cell it was entered
 * from, then follows those notes back from the goal.
 */
#include "activity/common/MazePathFinder.h"

#include <algorithm>
#include <optional>
#include <queue>

namespace velko {

std::vector<Cell> findMazePath(const MazeData& maze, Cell start, Cell goal) {
    Grid<std::optional<Cell>> cameFrom(maze.cols(), maze.rows());
    // The start counts as its own predecessor, which marks it as seen; if it is also the goal, the
    // loop never runs.
    cameFrom[start] = start;
    for (std::queue<Cell> queue({start}); !cameFrom[goal]; queue.pop()) {
        if (queue.empty()) return {};
        const Cell cell = queue.front();
        for (const Direction side : {Direction::up, Direction::right, Direction::down, Direction::left}) {
            const Cell next = cell.neighbor(side);
            // The side is tested first, so `cameFrom` is not read for a cell behind a wall.
            if (!maze.isOpen(cell, side) || cameFrom[next]) continue;
            cameFrom[next] = cell;
            queue.push(next);
        }
    }

    std::vector<Cell> path = {goal};
    while (path.back() != start) path.push_back(*cameFrom[path.back()]);
    std::ranges::reverse(path);
    return path;
}

}  // namespace velko
