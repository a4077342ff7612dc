#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Grid.h"

namespace velko::videzazo {

/// The four triangles that a cell's diagonals cut it into, as flags: top, right, bottom, left, written as the
/// four digits "1001" (the upper left half).
using Quarters = std::uint8_t;

inline constexpr Quarters TOP = 0b1000;
inline constexpr Quarters RIGHT = 0b0100;
inline constexpr Quarters BOTTOM = 0b0010;
inline constexpr Quarters LEFT = 0b0001;
inline constexpr Quarters FULL = 0b1111;

/// The same quarters after a quarter turn clockwise: the left one becomes the top one, and so on.
constexpr Quarters turned(Quarters quarters) {
    return static_cast<Quarters>((quarters >> 1) | ((quarters & LEFT) << 3));
}

/// The quarters of each cell that a figure covers. Cells are [row, col] in the data.
using Figure = Grid<Quarters>;

/// From the JSON text of a `level` element; throws a `DataError` at what is no figure.
Figure parseFigure(std::string_view json);

/// The data file's `group` elements: the figures of level 1, of level 2, and of every later level.
std::vector<std::vector<Figure>> readGroups();

/// The seven pieces of a set, by type.
enum class Shape { mediumTriangle, smallTriangle, parallelogram, largeTriangle, square };
inline constexpr int NUM_PIECES = 7;
Shape shapeOf(int type);

/// Which quarters of which cells a piece covers, turned by so many quarter turns clockwise; its size is the
/// piece's size in cells.
Grid<Quarters> coordsOf(int type, int angle);

/// Where a piece lies: the cell of its box's top left corner, and its turn.
struct Placement {
    Cell cell;
    int angle = 0;
};

/// The quarters that pieces cover, each at its cell; what lies beyond the figure's grid is dropped.
Figure coverage(const Figure& figure, const std::vector<std::pair<int, Placement>>& pieces);

}  // namespace velko::videzazo
