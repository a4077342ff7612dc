#pragma once

#include "activity/common/MazeData.h"
#include "engine/Random.h"

namespace velko {

/// Makes perfect mazes, in which exactly one route joins any two cells, by a random walk that backtracks.
class MazeDataGenerator {
public:
    /// Both at least 1: `createMazeData({.rows = 5, .cols = 8}, rng())`.
    struct Extent {
        int rows = 1;
        int cols = 1;
    };

    static MazeData createMazeData(Extent extent, Random& random);

private:
    explicit MazeDataGenerator(Extent extent);

    void walk(Random& random);
    void enter(Cell cell);
    Cell backtrack();
    std::vector<Direction> unvisitedSidesOf(Cell cell) const;

    MazeData _maze;
    Grid<bool> _visited;
    int _unvisited;
    std::vector<Cell> _trail;
};

}  // namespace velko
