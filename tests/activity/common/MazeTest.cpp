/*
 * Checks maze generation, the tile picture of a maze, and path finding. The first test carves
 * random mazes and uses the path finder to prove that they hang together; the others open sides by
 * hand, so that the expected picture or path can be read off.
 */
#include <gmock/gmock.h>

#include "activity/common/MazeDataGenerator.h"
#include "activity/common/MazePathFinder.h"

namespace velko {
namespace {

// Each row starts with a space, so rows come out as words; the space before the first row is cut
// at the end.
std::string pictureOf(const MazeData& maze) {
    const auto tiles = maze.tiles();
    std::string picture;
    for (const Cell cell : tiles.cells()) {
        if (cell.col == 0) picture += ' ';
        picture += tiles[cell] == MazeData::Tile::wall ? '#' : '.';
    }
    return picture.substr(1);
}

TEST(Maze, IsPerfectAtEverySize) {
    Random random(1);
    for (const auto& [rows, cols] : {std::pair{1, 1}, {1, 2}, {6, 1}, {3, 3}, {5, 8}, {11, 11}}) {
        const MazeData maze = MazeDataGenerator::createMazeData({.rows = rows, .cols = cols}, random);
        int openSides = 0;
        for (const Cell cell : Grid<bool>(cols, rows).cells()) {
            EXPECT_FALSE(findMazePath(maze, {0, 0}, cell).empty());
            for (const Direction side : DIRECTIONS) openSides += maze.isOpen(cell, side);
        }
        // Each passage is counted from both of its cells. A 3 by 3 maze needs 8 passages, so 16
        // open sides; with every cell reachable, one more would make a loop.
        EXPECT_EQ(openSides, 2 * (rows * cols - 1));
    }
}

TEST(Maze, TilesAreMirroredAndACrossingLosesItsPost) {
    MazeData corner(2, 2);
    corner.open({0, 0}, Direction::right);
    corner.open({0, 0}, Direction::down);
    // Cell {0, 0} shows at the top right, so its way down is in the fourth column.
    EXPECT_EQ(pictureOf(corner), "##### #...# ###.# #.#.# #####");

    MazeData crossing(3, 3);
    for (const Direction side : DIRECTIONS) crossing.open({1, 1}, side);
    EXPECT_EQ(pictureOf(crossing), "####### #.#.#.# ###.### #.....# ###..## #.#.#.# #######");
}

TEST(Maze, PathIsTheShortestOrNone) {
    using Cells = std::vector<Cell>;
    MazeData ring(3, 2);
    ring.open({0, 0}, Direction::right);
    ring.open({0, 0}, Direction::down);
    ring.open({1, 1}, Direction::up);
    ring.open({1, 1}, Direction::left);

    EXPECT_EQ(findMazePath(ring, {0, 0}, {0, 0}), (Cells{{0, 0}}));
    EXPECT_EQ(findMazePath(ring, {0, 0}, {0, 1}), (Cells{{0, 0}, {0, 1}}));
    // Going by {0, 1} is just as short; the way to the right is expected.
    EXPECT_EQ(findMazePath(ring, {0, 0}, {1, 1}), (Cells{{0, 0}, {1, 0}, {1, 1}}));
    // No side of column 2 is open, and an empty path says so.
    EXPECT_EQ(findMazePath(ring, {0, 0}, {2, 0}), Cells{});
}

}  // namespace
}  // namespace velko
