#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/assets/Json.h"

namespace velko::routedigger {

/// The level grid: columns of this many units, numbered from 1 at the left.
inline constexpr int TILE_SIZE = 64;
/// The soil begins here; above it lies the air where the balls start.
inline constexpr int SOIL_TOP = 128;
/// A store stands this far above the bottom edge, on a footing of soil, so that it shows whole.
inline constexpr int STORE_FOOTING = 12;
inline constexpr int OBSTACLE_WIDTH = 64;
inline constexpr int OBSTACLE_HEIGHT = 32;

/// A bar hung from the top of the soil, in grid units: its top-left column and 64-unit row, from 1.
struct Obstacle {
    int col = 1;
    int row = 1;
    int cols = 1;
    int rows = 1;

    Rect bounds() const;
};

/// One level of the data file. Ball i, hole i and offset i belong together, in the colour of index i.
struct Level {
    static constexpr int MAX_BALLS = 3;

    /// Throws a `DataError` at what does not fit.
    static Level parse(const Json& json);

    std::vector<int> balls;
    std::vector<int> holes;
    /// In rows of 64 units, downward; as many as there are holes.
    std::vector<int> offsets;
    std::vector<Obstacle> obstacles;

    /// Where ball i starts, on a screen of any height.
    Point ballStart(int i) const;
    /// The top-left corner of hole i's picture, which is `size` large, on a screen `height` high.
    Point holeCorner(int i, Size size, double height) const;
};

}  // namespace velko::routedigger
