/*
 * Builds outlines as lists of points and tells where they lie and what they enclose. Curves are
 * cut into straight pieces as they are added, so later queries deal with lines only. A contour is
 * made with at least one point, which pen(), bounds() and forEachSide() rely on.
 */
#include "engine/display/Path.h"

#include <algorithm>

namespace velko {
namespace {

/// How far, in design units, a polyline may stray from the curve that it stands for.
constexpr double TOLERANCE = 0.06;
constexpr double MAX_STEPS = 512;

int atLeastOne(double steps) {
    return steps > 1 ? static_cast<int>(std::ceil(std::min(steps, MAX_STEPS))) : 1;
}

}  // namespace

int arcSteps(double radius, double angle) {
    // A chord over angle a strays by about r·a²/8. Radius 48 over a quarter turn gives 10 × 1.57,
    // so 16 pieces.
    return atLeastOne(std::abs(angle) * std::sqrt(std::max(radius, 1.0) / (8 * TOLERANCE)));
}

Path Path::line(Point from, Point to) {
    return polyline({from, to});
}

Path Path::polyline(std::vector<Point> points) {
    Path path;
    if (!points.empty()) path._contours.push_back({std::move(points)});
    return path;
}

Path Path::polygon(std::vector<Point> points) {
    return polyline(std::move(points)).close();
}

Path Path::rect(const Rect& box, double cornerRadius) {
    const double radius = std::max(0.0, std::min({cornerRadius, box.width / 2, box.height / 2}));
    Path path;
    // The corners must come clockwise from the top left, whose arc runs from left to top.
    double angle = -PI;
    for (const Point center : box.inflated(-radius).corners()) {
        radius > 0 ? path.arc(center, radius, angle, angle + PI / 2) : path.lineTo(center);
        angle += PI / 2;
    }
    return path.close();
}

Path Path::ellipse(const Rect& box) {
    // A multiple of four puts points at the extremes, so the outline reaches each side of the box.
    const int steps = 4 * arcSteps(std::max(box.width, box.height) / 2, PI / 2);
    Path path;
    for (int step = 0; step < steps; ++step) {
        const Point spoke = Point::polar(0.5, 2 * PI * step / steps);
        path.lineTo(box.at({0.5 + spoke.x, 0.5 + spoke.y}));
    }
    return path.close();
}

Path Path::circle(Point center, double radius) {
    return ellipse(Rect::around(center, {2 * radius, 2 * radius}));
}

Path& Path::moveTo(Point point) {
    _contours.push_back({{point}});
    return *this;
}

Path& Path::lineTo(Point point) {
    // After a closed contour the new one starts at the point itself, whereas a curve starts,
    // through pen(), at the closed one's first point.
    if (_contours.empty() || _contours.back().closed) return moveTo(point);
    _contours.back().points.push_back(point);
    return *this;
}

Point Path::pen() {
    if (_contours.empty()) moveTo({});
    if (_contours.back().closed) moveTo(_contours.back().points.front());
    return _contours.back().points.back();
}

Path& Path::quadTo(Point control, Point end) {
    // The same curve as a cubic: from 0 with control 30, the first cubic control is 20.
    return cubicTo(lerp(pen(), control, 2.0 / 3), lerp(end, control, 2.0 / 3), end);
}

Path& Path::cubicTo(Point control1, Point control2, Point end) {
    const Point start = pen();
    const double bend =
        std::max((start - control1 * 2 + control2).length(), (control1 - control2 * 2 + end).length());
    // A bend of 10 gives the root of 125, so 12 pieces; a bend of 0 gives one.
    const int steps = atLeastOne(std::sqrt(0.75 * bend / TOLERANCE));
    for (int step = 1; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        const double s = 1 - t;
        lineTo(start * (s * s * s) + control1 * (3 * s * s * t) + control2 * (3 * s * t * t) +
               end * (t * t * t));
    }
    return *this;
}

Path& Path::arc(Point center, double radius, double from, double to) {
    const int steps = arcSteps(radius, to - from);
    for (int step = 0; step <= steps; ++step) {
        lineTo(center + Point::polar(radius, from + (to - from) * step / steps));
    }
    return *this;
}

Path& Path::close() {
    if (!_contours.empty()) _contours.back().closed = true;
    return *this;
}

Path& Path::add(const Path& other) {
    _contours.insert(_contours.end(), other._contours.begin(), other._contours.end());
    return *this;
}

Path Path::transformed(const Matrix& matrix) const {
    // The pieces are not cut anew, so enlarging also enlarges their distance from the curve.
    Path path = *this;
    for (Contour& contour : path._contours) {
        for (Point& point : contour.points) point = matrix.map(point);
    }
    return path;
}

Rect Path::bounds() const {
    if (_contours.empty()) return {};
    Point least = _contours.front().points.front();
    Point most = least;
    forEachSide([&](Point point, Point) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    });
    return Rect::between(least, most);
}

std::vector<double> Path::crossings(double y) const {
    std::vector<double> xs;
    forEachSide([&](Point from, Point to) {
        // Counting a point at exactly y as above the line makes a corner that is passed there
        // count once, and skips level sides, which would divide by zero.
        if ((from.y <= y) != (to.y <= y)) xs.push_back(lerp(from, to, (y - from.y) / (to.y - from.y)).x);
    });
    std::ranges::sort(xs);
    return xs;
}

bool Path::contains(Point point) const {
    // Odd means inside: with a hole from 40 to 60 in a box from 0 to 100, x = 50 has two crossings
    // to its left and is outside.
    return std::ranges::count_if(crossings(point.y), [&](double x) { return x <= point.x; }) % 2 == 1;
}

}  // namespace velko
