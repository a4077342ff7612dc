/*
 * Carves a maze by a random walk that opens a wall only into a cell not yet visited, and steps
 * back along its trail at a dead end. Every cell is thus reached by exactly one opening, except
 * the first: a 3 by 3 maze gets 8, with no loops.
 */
#include "activity/common/MazeDataGenerator.h"

#include <algorithm>

namespace velko {

MazeData MazeDataGenerator::createMazeData(Extent extent, Random& random) {
    MazeDataGenerator generator(extent);
    generator.walk(random);
    // A member of a local object is not moved on return by itself, hence the explicit move.
    return std::move(generator._maze);
}

MazeDataGenerator::MazeDataGenerator(Extent extent)
    : _maze(extent.cols, extent.rows),
      _visited(extent.cols, extent.rows),
      _unvisited(extent.cols * extent.rows) {}

void MazeDataGenerator::walk(Random& random) {
    // Drawn before the column; the order of draws decides which maze a given random sequence
    // yields.
    const int row = random.below(_maze.rows());
    Cell current{random.below(_maze.cols()), row};
    enter(current);
    while (_unvisited > 0) {
        const std::vector<Direction> sides = unvisitedSidesOf(current);
        if (sides.empty()) {
            current = backtrack();
        } else {
            const Direction side = random.pick(sides);
            _maze.open(current, side);
            current = current.neighbor(side);
            enter(current);
        }
    }
}

// Must be called once per cell, or the count would reach 0 before the walk has been everywhere.
void MazeDataGenerator::enter(Cell cell) {
    _visited[cell] = true;
    --_unvisited;
    _trail.push_back(cell);
}

Cell MazeDataGenerator::backtrack() {
    // The walk returns to a cell only once, so nothing ensures that the trail lasts until all are visited.
    if (_trail.empty()) {
        // Starts the trail again from all visited cells, since one that was taken off may still
        // have unvisited neighbours. The first cell is entered before any backtracking, so the new
        // trail is not empty.
        std::ranges::copy_if(_visited.cells(), std::back_inserter(_trail),
                             [this](Cell cell) { return _visited[cell]; });
    }
    // At a dead end this is at first the current cell itself, as it was the last to be entered;
    // the next call gives the one before it.
    const Cell cell = _trail.back();
    _trail.pop_back();
    return cell;
}

std::vector<Direction> MazeDataGenerator::unvisitedSidesOf(Cell cell) const {
    std::vector<Direction> sides;
    for (const Direction side : {Direction::up, Direction::down, Direction::left, Direction::right}) {
        const Cell neighbor = cell.neighbor(side);
        // The bounds test has to come first, as cells on the rim have neighbours outside the grid.
        if (_visited.contains(neighbor) && !_visited[neighbor]) sides.push_back(side);
    }
    return sides;
}

}  // namespace velko
