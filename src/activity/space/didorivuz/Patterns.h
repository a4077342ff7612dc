#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko::didorivuz {

/// A shape in a colour, on a cell of a saucer's grid.
struct Item {
    std::string shape;
    Color color;
    Cell cell;

    bool operator==(const Item&) const = default;
};

using Pattern = std::vector<Item>;

/// The board of a level: its grid, how many colours it draws from, and whether the circling saucers spin.
struct LevelData {
    int cols;
    int rows;
    int colors;
    bool spinning;
};

/// Levels past the table take its last row.
LevelData levelData(int level);

/// A set of three patterns: the one to find, a decoy with one item swapped for another shape or colour in
/// its cell, and a decoy with one item moved to an empty cell.
struct Problems {
    Pattern answer;
    Pattern swapped;
    Pattern moved;
};

/// Draws a level's set from the shapes, in their order, and the first colours of the palette.
Problems makeProblems(const LevelData& data, const std::vector<std::string>& shapes, Random& random);

}  // namespace velko::didorivuz
