#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Grid.h"
#include "engine/assets/XmlNode.h"

namespace velko::zuruzuduvazudiv {

inline constexpr int NO_LEVELS = 7;
/// The obstacle of a bare ledge.
inline constexpr std::string_view EMPTY_LEDGE = "empty";

/// One board as the data file gives it. Offsets are in cells from the piggy's cell, whose column is 1.
struct Level {
    /// A block of cells in which ramps may be drawn.
    struct Zone {
        Cell offset;
        int cols = 0;
        int rows = 0;
    };
    /// A two-cell ledge, its left cell at `offset`, carrying an obstacle unless it is "empty".
    struct Ledge {
        std::string obstacle;
        Cell offset;
    };

    /// The piggy's row below the highest it may take.
    int piggy = 0;
    /// Home's row, from the piggy's.
    int home = 0;
    /// Turns a second that the piggy is given at the start of its run.
    double speed = 0;
    std::vector<Zone> canvas;
    std::vector<Ledge> obstacles;

    /// Throws a `DataError` at a level that does not fit a board of `rows` rows.
    static std::vector<Level> readAll(XmlNode data, int rows);
    static Level read(std::string_view json, int rows, const std::string& origin = "a level");
};

}  // namespace velko::zuruzuduvazudiv
