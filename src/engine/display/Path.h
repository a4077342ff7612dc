#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace velko {

/// An outline of one or more contours, kept as fine polylines.
class Path {
public:
    struct Contour {
        std::vector<Point> points;
        bool closed = false;
    };

    static Path line(Point from, Point to);
    static Path polyline(std::vector<Point> points);
    /// May be concave, and wound either way.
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
    /// Adds another path's contours. Where contours overlap they make holes.
    Path& add(const Path& other);

    const std::vector<Contour>& contours() const { return _contours; }
    Rect bounds() const;
    bool contains(Point point) const;

private:
    std::vector<Contour> _contours;
};

}  // namespace velko
