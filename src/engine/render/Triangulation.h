#pragma once

#include <array>
#include <vector>

#include "engine/Geometry.h"

namespace velko {

/// The corners of a polygon, as indices into a list of points.
using Ring = std::vector<int>;
using Triangle = std::array<int, 3>;

/// Cuts a polygon into triangles that have no corners but its own. The outline runs clockwise on the screen
/// and the holes the other way. An outline that crosses itself is covered only roughly.
std::vector<Triangle> triangulate(const std::vector<Point>& points, Ring outline, std::vector<Ring> holes);

}  // namespace velko
