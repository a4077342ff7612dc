#pragma once

#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace velko::chefslash {

/// All that lies on one side of a straight line.
struct HalfPlane {
    Point onEdge;
    Point inward;  ///< of length 1

    /// How far inside a point lies; negative outside.
    double depthOf(Point point) const { return dot(point - onEdge, inward); }
    bool contains(Point point) const { return depthOf(point) >= 0; }
    HalfPlane flipped() const { return {onEdge, -inward}; }
    HalfPlane inset(double by) const { return {onEdge + inward * by, inward}; }
    /// The part of a convex polygon that lies inside.
    std::vector<Point> clip(const std::vector<Point>& polygon) const;
};

/// One straight stroke of the knife. What it cuts, it cuts along its whole line.
struct Cut {
    Point from;
    Point to;

    /// The angle of the line, within ±π/2, whichever way it was drawn.
    double slant() const;
    HalfPlane above() const { return {from, Point::polar(1, slant() - PI / 2)}; }
    HalfPlane below() const { return above().flipped(); }
    /// Where the two lines meet, unless they are parallel.
    std::optional<Point> crossing(const Cut& other) const;
};

}  // namespace velko::chefslash
