#include "engine/render/Triangulation.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace velko {
namespace {

/// Positive when the way from a over b to c bends clockwise.
double bend(Point a, Point b, Point c) {
    return cross(b - a, c - b);
}

bool segmentsCross(Point a, Point b, Point c, Point d) {
    return bend(a, b, c) * bend(a, b, d) < 0 && bend(c, d, a) * bend(c, d, b) < 0;
}

/// Whether `target` can be seen from a corner of the ring, looking inward.
bool sees(const std::vector<Point>& points, const Ring& ring, std::size_t corner, Point target) {
    const auto at = [&](std::size_t index) { return points[ring[index % ring.size()]]; };
    const Point before = at(corner + ring.size() - 1), here = at(corner), after = at(corner + 1);
    const bool insideFirst = bend(before, here, target) > 0;
    const bool insideSecond = bend(here, after, target) > 0;
    const bool convex = bend(before, here, after) > 0;
    if (!(convex ? insideFirst && insideSecond : insideFirst || insideSecond)) return false;
    for (std::size_t side = 0; side < ring.size(); ++side) {
        if (segmentsCross(here, target, at(side), at(side + 1))) return false;
    }
    return true;
}

/// Makes a hole part of the outline, by a slit from its first corner to the nearest one on its right.
void join(const std::vector<Point>& points, Ring& outline, Ring hole) {
    const Point start = points[hole.front()];
    std::optional<std::size_t> nearest;
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
        const Point point = points[outline[corner]];
        if (point.x >= start.x && distance(start, point) < least && sees(points, outline, corner, start)) {
            nearest = corner;
            least = distance(start, point);
        }
    }
    if (!nearest) return;
    hole.push_back(hole.front());
    hole.push_back(outline[*nearest]);
    outline.insert(outline.begin() + *nearest + 1, hole.begin(), hole.end());
}

/// Cuts corners off a polygon, one at a time, until none is left.
class EarCutter {
public:
    EarCutter(const std::vector<Point>& points, const Ring& ring) {
        const int count = static_cast<int>(ring.size());
        for (int i = 0; i < count; ++i) {
            _corners.push_back({points[ring[i]], ring[i], (i + count - 1) % count, (i + 1) % count});
        }
        for (int i = 0; i < count; ++i) {
            if (!isConvex(i)) _dents.push_back(i);
        }
    }

    Triangulation cutAll() {
        Triangulation result;
        int current = 0;
        for (std::size_t left = _corners.size(); left >= 3; --left) {
            // When a whole round finds no ear the polygon is degenerate, and any corner has to go.
            std::size_t tried = 0;
            for (; tried < left && !isEar(current); ++tried) current = _corners[current].next;
            result.exact &= tried < left || bendAt(current) == 0;
            const Corner& ear = _corners[current];
            if (isConvex(current)) {
                result.corners.insert(result.corners.end(),
                                      {_corners[ear.previous].id, ear.id, _corners[ear.next].id});
            }
            remove(current);
            // Passing over a corner makes plump triangles in place of a fan of slivers.
            current = _corners[ear.next].next;
        }
        return result;
    }

private:
    struct Corner {
        Point point;
        int id, previous, next;
    };

    double bendAt(int index) const {
        const Corner& corner = _corners[index];
        return bend(_corners[corner.previous].point, corner.point, _corners[corner.next].point);
    }
    bool isConvex(int index) const { return bendAt(index) > 0; }

    bool isEar(int index) const {
        const Corner& corner = _corners[index];
        const Point a = _corners[corner.previous].point, b = corner.point, c = _corners[corner.next].point;
        return isConvex(index) && std::ranges::none_of(_dents, [&](int dent) {
                   const Point p = _corners[dent].point;
                   return bend(c, a, p) >= 0 && bend(a, b, p) >= 0 && bend(b, c, p) >= 0 && p != a &&
                          p != b && p != c;
               });
    }

    void remove(int index) {
        const Corner& corner = _corners[index];
        _corners[corner.previous].next = corner.next;
        _corners[corner.next].previous = corner.previous;
        std::erase_if(_dents, [&](int dent) {
            return dent == index || ((dent == corner.previous || dent == corner.next) && isConvex(dent));
        });
    }

    std::vector<Corner> _corners;
    std::vector<int> _dents;  ///< the corners that are not convex; only they can lie within an ear
};

}  // namespace

Triangulation triangulate(const std::vector<Point>& points, Ring outline, std::vector<Ring> holes) {
    // From right to left, no slit can run into a hole that is still to come.
    const auto xOf = [&](int index) { return points[index].x; };
    for (Ring& hole : holes) std::ranges::rotate(hole, std::ranges::max_element(hole, {}, xOf));
    std::ranges::sort(holes, std::greater{}, [&](const Ring& hole) { return xOf(hole.front()); });
    for (Ring& hole : holes) join(points, outline, std::move(hole));
    return EarCutter(points, outline).cutAll();
}

}  // namespace velko
