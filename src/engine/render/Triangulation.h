#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace velko {

/// The corners of a polygon, as indices into a list of points.
using Ring = std::vector<int>;

struct Triangulation {
    std::vector<int> corners;  ///< three to a triangle
    /// False when the polygon crosses itself and is covered only roughly.
    bool exact = true;
};

/// Cuts a polygon into triangles that have no corners but its own. The outline runs clockwise on the screen
/// and the holes the other way.
Triangulation triangulate(const std::vector<Point>& points, Ring outline, std::vector<Ring> holes);

}  // namespace velko
