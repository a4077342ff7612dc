/*
 * Holds the longer computations on points, boxes and affine maps. Boxes are mostly rebuilt from
 * two opposite corners through Rect::between, which puts the corners in order, so its results
 * never have a negative width or height.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace velko {

Point Point::rotated(double angle) const {
    const Point turn = polar(1, angle);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
}

Rect Rect::between(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

// Boxes that touch give a box of zero width or height at the shared edge; boxes that lie apart
// give Rect{}, at the origin.
Rect Rect::intersection(const Rect& other) const {
    const Point from{std::max(x, other.x), std::max(y, other.y)};
    const Point to{std::min(right(), other.right()), std::min(bottom(), other.bottom())};
    return to.x < from.x || to.y < from.y ? Rect{} : between(from, to);
}

// An empty box still counts with its position: Rect{} united with {10, 10, 5, 5} gives {0, 0, 15,
// 15}.
Rect Rect::united(const Rect& other) const {
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Point Rect::clamp(Point p) const {
    return {std::max(x, std::min(p.x, right())), std::max(y, std::min(p.y, bottom()))};
}

Rect Matrix::map(const Rect& box) const {
    const Point origin = map(box.origin());
    const Point across{a * box.width, b * box.width};
    const Point down{c * box.height, d * box.height};
    // Only a side's negative part moves the left or top edge. A quarter turn (a 0, b 1, c -1, d 0)
    // takes {0, 0, 4, 2} to {-2, 0, 2, 4}.
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point shift = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            shift.x,
            shift.y};
}

Matrix Matrix::inverted() const {
    constexpr double FAR_AWAY = -1e7;
    const double det = determinant();
    // Caught before the division; with all factors zero, each point lands on the same far spot.
    if (std::abs(det) < 1e-12) return {0, 0, 0, 0, FAR_AWAY, FAR_AWAY};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Direction directionOf(Point displacement) {
    if (std::abs(displacement.x) >= std::abs(displacement.y)) {
        return displacement.x >= 0 ? Direction::right : Direction::left;
    }
    return displacement.y > 0 ? Direction::down : Direction::up;
}

double normalizedAngle(double angle) {
    // An angle already in range comes back untouched; 3π/2 becomes -π/2.
    return std::abs(angle) <= PI ? angle : std::remainder(angle, 2 * PI);
}

}  // namespace velko
