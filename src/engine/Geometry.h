#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace velko {

inline constexpr double PI = std::numbers::pi;

constexpr double radians(double degrees) {
    return degrees * PI / 180;
}

/// Lets whole numbers and fractions be mixed in braces: `Point{col * 156, y}`.
template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A place or a displacement in design units; y grows downward, so positive angles turn clockwise.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto px, Number auto py) : x(px), y(py) {}
    static Point polar(double length, double angle) {
        return {length * std::cos(angle), length * std::sin(angle)};
    }

    double length() const { return std::sqrt(x * x + y * y); }
    double angle() const { return std::atan2(y, x); }
    /// Of length 1; the zero vector stays as it is.
    Point normalized() const { return *this == Point{} ? *this : *this / length(); }
    Point rotated(double angle) const;

    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;
};

constexpr double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
constexpr double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
constexpr Point lerp(Point from, Point to, double share) {
    return from + (to - from) * share;
}
inline double distance(Point a, Point b) {
    return (b - a).length();
}

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(w), height(h) {}
    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// A spot of a box, as shares of its width and height.
struct Anchor {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const Anchor&) const = default;
};

inline constexpr Anchor TOP_LEFT{0, 0};
inline constexpr Anchor TOP_CENTER{0.5, 0};
inline constexpr Anchor TOP_RIGHT{1, 0};
inline constexpr Anchor CENTER_LEFT{0, 0.5};
inline constexpr Anchor CENTER{0.5, 0.5};
inline constexpr Anchor CENTER_RIGHT{1, 0.5};
inline constexpr Anchor BOTTOM_LEFT{0, 1};
inline constexpr Anchor BOTTOM_CENTER{0.5, 1};
inline constexpr Anchor BOTTOM_RIGHT{1, 1};

/// An axis-aligned box. Its right and bottom edges lie outside it.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto top, Number auto w, Number auto h)
        : x(left), y(top), width(w), height(h) {}
    constexpr Rect(Point origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}
    static constexpr Rect around(Point center, Size size) {
        return {center - Point{size.width, size.height} / 2, size};
    }
    /// The smallest box with these two opposite corners.
    static Rect between(Point a, Point b);

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point at(Anchor anchor) const { return {x + width * anchor.x, y + height * anchor.y}; }
    constexpr Point center() const { return at(CENTER); }
    /// Clockwise from the top left.
    constexpr std::array<Point, 4> corners() const {
        return {at(TOP_LEFT), at(TOP_RIGHT), at(BOTTOM_RIGHT), at(BOTTOM_LEFT)};
    }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool contains(const Rect& other) const {
        return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
    }
    /// Boxes that only touch do not intersect.
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
    constexpr Rect translated(Point by) const { return {origin() + by, size()}; }
    /// Grown on every side; negative amounts shrink it.
    constexpr Rect inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }
    constexpr Rect inflated(double by) const { return inflated(by, by); }
    /// The point of the box, edges included, that is nearest to `p`.
    Point clamp(Point p) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

    constexpr Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The axis-aligned box around the mapped corners.
    Rect map(const Rect& box) const;
    /// Applies `inner` first.
    Matrix operator*(const Matrix& inner) const;
    constexpr double determinant() const { return a * d - b * c; }
    /// A map that flattens the plane has no inverse; the result then sends every point far away.
    Matrix inverted() const;

    constexpr bool operator==(const Matrix&) const = default;
};

/// The four directions on the screen, clockwise; each is a quarter turn on from the one before.
enum class Direction { right, down, left, up };

inline constexpr std::array DIRECTIONS{Direction::right, Direction::down, Direction::left, Direction::up};

constexpr Direction turned(Direction direction, int quarterTurnsClockwise) {
    return static_cast<Direction>((static_cast<int>(direction) + quarterTurnsClockwise) & 3);
}
constexpr Direction opposite(Direction direction) {
    return turned(direction, 2);
}
constexpr bool isHorizontal(Direction direction) {
    return direction == Direction::left || direction == Direction::right;
}
constexpr Point unitVector(Direction direction) {
    constexpr std::array<Point, 4> VECTORS{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    return VECTORS[static_cast<int>(direction)];
}
/// The rotation that makes a picture, drawn facing `drawnFacing`, face `direction`.
constexpr double angleOf(Direction direction, Direction drawnFacing = Direction::right) {
    return static_cast<int>(turned(direction, -static_cast<int>(drawnFacing))) * PI / 2;
}
/// The direction nearest to a displacement; a diagonal counts as horizontal.
Direction directionOf(Point displacement);

/// The same direction within ±π.
double normalizedAngle(double angle);

}  // namespace velko
