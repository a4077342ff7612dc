/*
 * Turns generated road and wall data into a world of tiles with an entrance, an exit and flowers,
 * then answers questions about movement in it. Drawing a path asks stepsTo() for each move of the
 * finger, while shortestWay() lets the search price walls instead of forbidding them.
 */
#include "Maze.h"

#include <cstdlib>

#include "activity/common/Astar.h"
#include "activity/common/MazeDataGenerator.h"

namespace velko::zorurizu {
namespace {

constexpr int EXIT_ROW = 0;
constexpr double THROUGH_TREES = 1e6;

/// One of the open columns of a row, chosen as the system's shuffle deals them, which never leaves the first
/// in its place.
int openColumn(const Grid<Maze::Tile>& tiles, int row, Random& random) {
    std::vector<int> open;
    for (int col = 0; col < tiles.cols(); ++col) {
        if (tiles[{col, row}].walkable()) open.push_back(col);
    }
    random.shuffle(open);
    // The row must have an open tile, or there is no first one to take.
    return open.front();
}

}  // namespace

Maze Maze::generate(Random& random) {
    const Grid<MazeData::Tile> generated =
        MazeDataGenerator::createMazeData({.rows = ROWS, .cols = COLS}, random).tiles();
    Maze maze;
    maze._tiles = Grid<Tile>(generated.cols(), generated.rows());
    for (const Cell cell : generated.cells()) {
        maze._tiles[cell].code = generated[cell] == MazeData::Tile::road ? Code::open : Code::wall;
    }
    // The exit replaces a border tile right above an open one, so it can be entered from below.
    maze._exit = {openColumn(maze._tiles, EXIT_ROW + 1, random), EXIT_ROW};
    maze._tiles[maze._exit].code = Code::exit;
    const int lastCellRow = maze.rows() - 2;
    maze._entrance = {openColumn(maze._tiles, lastCellRow, random), lastCellRow};
    maze._tiles[maze._entrance].code = Code::entrance;

    std::vector<Cell> candidates;
    for (int row = 0; row < maze.rows(); ++row) {
        for (int col = 0; col < maze.cols(); ++col) {
            // The entrance and the exit have codes of their own by now, so no flower lands on
            // them.
            if (maze.code({col, row}) == Code::open) candidates.push_back({col, row});
        }
    }
    random.shuffle(candidates);
    for (int k = 0; k < MAX_BONUS && k < std::ssize(candidates); ++k) {
        maze._flowers.push_back({candidates[k], BONUS_FLOWERS[k % BONUS_FLOWERS.size()]});
    }
    return maze;
}

std::optional<std::vector<Cell>> Maze::stepsTo(Cell last, Cell to) const {
    // Tiles left of or above the world are refused like those beyond it.
    if (!isWalkable(to)) return std::nullopt;
    if (to == last) return std::vector<Cell>{};
    const Cell step = to - last;
    if (std::abs(step.col) + std::abs(step.row) == 1) return std::vector{to};
    if (std::abs(step.col) == 1 && std::abs(step.row) == 1) {
        // From column 3, row 4 to column 4, row 5 it tries column 3, row 5 first, then column 4,
        // row 4. With both walled the move is refused.
        for (const Cell corner : {Cell{last.col, to.row}, Cell{to.col, last.row}}) {
            if (isWalkable(corner)) return std::vector{corner, to};
        }
    }
    return std::nullopt;
}

double Maze::transitionCost(Cell /*from*/, Cell to) const {
    return isWalkable(to) ? 1 : THROUGH_TREES;
}

std::vector<Cell> Maze::shortestWay(Cell from, Cell to) const {
    const std::optional<Route> route =
        Astar(*this, {.allowDiag = false, .maxSearchTime = 10s}).search(from, to);
    // A way over open ground costs one a tile and stays far below the price of a single wall, so a
    // cost this high means that the route breaks through trees.
    if (!route || route->cost >= THROUGH_TREES) return {};
    return route->cells;
}

}  // namespace velko::zorurizu
