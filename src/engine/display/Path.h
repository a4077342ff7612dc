#pragma once

#include <utility>
#include <vector>

#include "engine/Geometry.h"

namespace velko {

/// An outline of one or more contours, kept as fine polylines.
class Path {
public:
    struct Contour {
        std::vector<Point> points;
        bool closed = false;

        bool operator==(const Contour&) const = default;
    };

    static Path line(Point from, Point to);
    static Path polyline(std::vector<Point> points);
    /// May be concave, and wound either way; to be filled, it must not cross itself.
    static Path polygon(std::vector<Point> points);
    static Path rect(const Rect& box, double cornerRadius = 0);
    static Path ellipse(const Rect& box);
    static Path circle(Point center, double radius);

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    Path& quadTo(Point control, Point end);
    Path& cubicTo(Point control1, Point control2, Point end);
    /// Joins on to an arc; the angles are radians, clockwise from +x.
    Path& arc(Point center, double radius, double from, double to);
    Path& close();
    /// Adds another path's contours. One that lies wholly within another makes a hole in it.
    Path& add(const Path& other);

    const std::vector<Contour>& contours() const { return _contours; }
    Rect bounds() const;
    bool contains(Point point) const;
    Path transformed(const Matrix& matrix) const;
    /// Where the outline crosses a horizontal line, from left to right.
    std::vector<double> crossings(double y) const;
    /// Calls `visitor(from, to)` for every straight piece, as if all contours were closed.
    void forEachSide(const auto& visitor) const {
        for (const Contour& contour : _contours) {
            Point from = contour.points.back();
            for (const Point to : contour.points) visitor(std::exchange(from, to), to);
        }
    }

    bool operator==(const Path&) const = default;

private:
    /// Where a curve starts; it opens a contour if none is open.
    Point pen();

    std::vector<Contour> _contours;
};

/// How many straight pieces make an arc look round.
int arcSteps(double radius, double angle);

}  // namespace velko
