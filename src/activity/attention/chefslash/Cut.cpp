/*
 * Works out which part of a polygon lies beside a line, and how two lines slant and meet.
 */
#include "Cut.h"

namespace velko::chefslash {

std::vector<Point> HalfPlane::clip(const std::vector<Point>& polygon) const {
    std::vector<Point> inside;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point corner = polygon[i];
        const Point next = polygon[(i + 1) % polygon.size()];
        if (contains(corner)) inside.push_back(corner);
        if (contains(corner) != contains(next)) {
            // The edge is crossed where the depth is 0: from depth 3 to -1, that is 3/4 of the
            // way.
            inside.push_back(lerp(corner, next, depthOf(corner) / (depthOf(corner) - depthOf(next))));
        }
    }
    return inside;
}

double Cut::slant() const {
    return (to.x < from.x ? from - to : to - from).angle();
}

std::optional<Point> Cut::crossing(const Cut& other) const {
    const Point otherWay = other.to - other.from;
    const double turn = cross(to - from, otherWay);
    if (turn == 0) return std::nullopt;
    // The fraction is not limited to 0 to 1, so the lines may meet beyond both strokes.
    return lerp(from, to, cross(other.from - from, otherWay) / turn);
}

}  // namespace velko::chefslash
