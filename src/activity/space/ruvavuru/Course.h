#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Grid.h"
#include "engine/assets/XmlNode.h"

namespace velko::ruvavuru {

inline constexpr int NO_LEVELS = 18;

/// The lie of the land of one hole. Its space has the screen's x, and y = 0 on the highest surface.
struct Course {
    static constexpr int NUM_TILES = 20;
    static constexpr double TILE_WIDTH = 64;
    /// The height of a row: what a bank rises or falls.
    static constexpr double TILE_HEIGHT = 16;
    static constexpr double WIDTH = NUM_TILES * TILE_WIDTH;

    enum class Type { pondTile = -3, teeBox, holeCup, plain, leftBank, rightBank };
    struct Tile {
        Cell cell;
        Type type;
    };

    /// One for each column, from the left.
    std::vector<Tile> tiles;
    Cell holecup;
    Cell teebox;
    // The boxes of their pictures, which is where they act on the ball.
    std::vector<Rect> bushes;
    std::vector<Rect> ponds;

    static std::vector<Course> readAll(XmlNode data);
    /// The left end of a cell's surface line.
    static Point cornerOf(Cell cell) { return {cell.col * TILE_WIDTH, cell.row * TILE_HEIGHT}; }

    /// What the ball bounces on, with the cup and the ponds' basins.
    std::vector<Point> ground() const;
    /// The earth as it is drawn: it passes behind ponds, and leaves room for the cup's picture.
    std::vector<Point> soil() const;
};

}  // namespace velko::ruvavuru
