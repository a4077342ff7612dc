#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"

namespace velko {

/// A colour already multiplied by its opacity, laid out as OpenGL reads it.
struct Rgba {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    constexpr bool operator==(const Rgba&) const = default;
};

Rgba premultiplied(Shade shade);
Shade shadeOf(Rgba pixel);

/// Cells in rows, from the top.
template <class Cell>
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;

    Raster() = default;
    Raster(int columns, int rows, Cell fill = {})
        : width(columns), height(rows), cells(static_cast<std::size_t>(columns) * rows, fill) {}

    bool contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    Cell& at(int x, int y) { return cells[static_cast<std::size_t>(y) * width + x]; }
    const Cell& at(int x, int y) const { return cells[static_cast<std::size_t>(y) * width + x]; }
};

using Pixels = Raster<Rgba>;
/// Opacity alone, at a quarter of the memory.
using AlphaPixels = Raster<std::uint8_t>;

}  // namespace velko
