#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace velko::physics {

using Polygon = std::vector<Point>;

inline constexpr std::size_t FEWEST_CORNERS = 3;

/// The convex hull in pieces that Box2D accepts: none has more than `maxCorners` corners, two corners that
/// nearly coincide, or no area.
std::vector<Polygon> convexPieces(const Polygon& points, std::size_t maxCorners);

/// The same rim, running clockwise on the screen, with no point twice in a row.
Polygon clockwiseOutline(const Polygon& points);

}  // namespace velko::physics
