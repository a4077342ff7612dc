/*
 * Keeps a food as a grid of solid pixels and judges cuts by sampling and counting them. `slice`
 * first has `passage` check that every stroke runs over the food exactly once, then describes each
 * piece as a set of half planes. `measure` counts the solid pixels that lie in all of them, which
 * gives the piece its area and middle.
 */
#include "Food.h"

#include <algorithm>

namespace velko::chefslash {
namespace {

/// Between the points at which a cut is looked at. Any finer, and one that meets an edge at a slant would
/// seem to go in and out over the steps of its pixels.
constexpr double SAMPLE_STEP = 4;
/// The width of what a single cut takes away, which counts for neither half: just under one row of pixels.
constexpr double KERF = 0.99;
constexpr double PARTING_DISTANCE = 100;

Point middleOfPixel(int x, int y) {
    return {x + 0.5, y + 0.5};
}

/// The side of a cut on which a point does not lie.
HalfPlane sideAwayFrom(const Cut& cut, Point point) {
    // A point exactly on the line counts as above.
    return cut.above().contains(point) ? cut.below() : cut.above();
}

}  // namespace

Food::Food(Size size, const std::function<bool(Point)>& isSolid)
    : _bounds(Rect::around({}, size)), _solid(static_cast<int>(size.width), static_cast<int>(size.height)) {
    for (int y = 0; y < _solid.height; ++y) {
        for (int x = 0; x < _solid.width; ++x) _solid.at(x, y) = isSolid(middleOfPixel(x, y));
    }
}

bool Food::isPointInside(Point point) const {
    // This has to come before the casts, which round towards zero and would turn -0.5 into column
    // 0.
    if (!_bounds.contains(point)) return false;
    const int x = static_cast<int>(point.x - _bounds.x);
    const int y = static_cast<int>(point.y - _bounds.y);
    return _solid.contains(x, y) && _solid.at(x, y);
}

std::vector<Piece> Food::slice(const std::vector<Cut>& cuts, int pieces) const {
    // The helpers below read `passage` without checking it, so a cut that has none must be turned
    // away here.
    if (!std::ranges::all_of(cuts, [this](const Cut& cut) { return passage(cut).has_value(); })) return {};
    if (pieces == 3) return sliceToThree(cuts.at(0), cuts.at(1));
    if (pieces == 4) return sliceToFour(cuts.at(0), cuts.at(1));
    // Each half starts half a kerf from the line, so the strip between them is counted for
    // neither.
    const auto half = [this](const HalfPlane& side) { return measure({side.inset(KERF / 2)}, side.inward); };
    return {half(cuts.at(0).above()), half(cuts.at(0).below())};
}

std::optional<Point> Food::passage(const Cut& cut) const {
    if (isPointInside(cut.from)) return std::nullopt;
    const int steps = static_cast<int>(std::ceil(distance(cut.from, cut.to) / SAMPLE_STEP));
    std::vector<Point> edges;
    bool inside = false;
    for (int step = 1; step <= steps; ++step) {
        const Point sample = lerp(cut.from, cut.to, static_cast<double>(step) / steps);
        if (isPointInside(sample) == inside) continue;
        inside = !inside;
        edges.push_back(sample);
    }
    // One way in and one way out make two edges. A stroke that ends on the food leaves an odd
    // number, one that crosses a gap in it leaves four, and one that misses it leaves none.
    if (edges.size() != 2) return std::nullopt;
    return lerp(edges[0], edges[1], 0.5);
}

std::vector<Piece> Food::sliceToThree(const Cut& first, const Cut& second) const {
    const auto crossing = first.crossing(second);
    if (crossing && isPointInside(*crossing)) return {};

    // Each outer piece is the side of its cut that faces away from the other cut; the middle piece
    // is what both leave over.
    HalfPlane upper = sideAwayFrom(first, *passage(second));
    HalfPlane lower = sideAwayFrom(second, *passage(first));
    // y grows downwards, so the smaller `inward.y` points further up.
    if (lower.inward.y < upper.inward.y) std::swap(upper, lower);
    return {measure({upper}, upper.inward), measure({upper.flipped(), lower.flipped()}, {}),
            measure({upper.flipped(), lower}, lower.inward)};
}

// Clockwise from the top.
std::vector<Piece> Food::sliceToFour(const Cut& first, const Cut& second) const {
    const auto crossing = first.crossing(second);
    if (crossing && _bounds.contains(*crossing) && !isPointInside(*crossing)) return {};

    const auto [low, high] = std::ranges::minmax(first, second, {}, &Cut::slant);
    // Halfway between the slants lies the axis of the right piece: slants of -45 and 45 degrees
    // give 0, straight to the right.
    const Point right = Point::polar(1, (low.slant() + high.slant()) / 2);
    const Point down = right.rotated(PI / 2);
    return {measure({high.above(), low.above()}, -down), measure({high.above(), low.below()}, right),
            measure({high.below(), low.below()}, down), measure({high.below(), low.above()}, -right)};
}

Piece Food::measure(std::vector<HalfPlane> region, Point partingWay) const {
    int area = 0;
    // The corners start out swapped so that the first pixel replaces both. With no pixel, their
    // midpoint is still that of the picture.
    Point least = _bounds.at(BOTTOM_RIGHT);
    Point most = _bounds.at(TOP_LEFT);
    for (int y = 0; y < _solid.height; ++y) {
        for (int x = 0; x < _solid.width; ++x) {
            const Point point = _bounds.origin() + middleOfPixel(x, y);
            const auto holdsPoint = [point](const HalfPlane& side) { return side.contains(point); };
            if (!_solid.at(x, y) || !std::ranges::all_of(region, holdsPoint)) continue;
            ++area;
            least = {std::min(least.x, point.x), std::min(least.y, point.y)};
            most = {std::max(most.x, point.x), std::max(most.y, point.y)};
        }
    }
    return {std::move(region), partingWay * PARTING_DISTANCE, area, lerp(least, most, 0.5)};
}

}  // namespace velko::chefslash
