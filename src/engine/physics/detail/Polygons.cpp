/*
 * Turns loose points into corners for Box2D: a convex hull cut into pieces, or a rim that runs one
 * way. Both first snap the points to the grid, so that the later tests for equal points and
 * straight lines are exact.
 */
#include "engine/physics/detail/Polygons.h"

#include <algorithm>
#include <utility>

namespace velko::physics {
namespace {

/// On a grid this coarse, corners are either the same or well apart, and sums and products are exact.
constexpr double GRID = 0.25;

Polygon snapped(Polygon points) {
    for (Point& point : points) point = Point{std::round(point.x / GRID), std::round(point.y / GRID)} * GRID;
    return points;
}

/// One side of the hull of points sorted along x, without its last corner.
Polygon halfHull(const Polygon& sorted) {
    Polygon half;
    for (const Point next : sorted) {
        // Zero counts as a wrong turn, which drops repeated points and corners on a straight side.
        while (half.size() >= 2 && cross(half.back() - half[half.size() - 2], next - half.back()) <= 0) {
            half.pop_back();
        }
        half.push_back(next);
    }
    // The other half begins with this corner.
    half.pop_back();
    return half;
}

Polygon convexHull(Polygon points) {
    std::ranges::sort(points, {}, [](Point point) { return std::pair(point.x, point.y); });
    Polygon hull = halfHull(points);
    std::ranges::reverse(points);
    std::ranges::copy(halfHull(points), std::back_inserter(hull));
    return hull;
}

// Each point becomes a small square, so that a single point or a straight line gains an area.
Polygon thickened(const Polygon& points) {
    Polygon thick;
    for (const Point point : points) {
        std::ranges::copy(Rect(point, {GRID, GRID}).corners(), std::back_inserter(thick));
    }
    return thick;
}

}  // namespace

std::vector<Polygon> convexPieces(const Polygon& points, std::size_t maxCorners) {
    if (points.empty()) return {};
    Polygon hull = convexHull(snapped(points));
    if (hull.size() < FEWEST_CORNERS) hull = convexHull(thickened(snapped(points)));

    std::vector<Polygon> pieces;
    while (hull.size() > maxCorners) {
        // With 10 corners and a limit of 8, corners 0 to 7 form a piece and 0, 7, 8 and 9 remain.
        // The limit must be at least 3 for the hull to shrink.
        pieces.emplace_back(hull.begin(), hull.begin() + maxCorners);
        hull.erase(hull.begin() + 1, hull.begin() + maxCorners - 1);
    }
    pieces.push_back(hull);
    return pieces;
}

Polygon clockwiseOutline(const Polygon& points) {
    Polygon rim = snapped(points);
    rim.erase(std::unique(rim.begin(), rim.end()), rim.end());
    if (rim.size() > 1 && rim.front() == rim.back()) rim.pop_back();

    double doubleArea = 0;
    for (std::size_t i = 0; i < rim.size(); ++i) doubleArea += cross(rim[i], rim[(i + 1) % rim.size()]);
    // With y down, a negative sum means that the rim runs anticlockwise on the screen.
    if (doubleArea < 0) std::ranges::reverse(rim);
    return rim;
}

}  // namespace velko::physics
