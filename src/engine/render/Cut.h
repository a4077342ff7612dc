#pragma once

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace velko {

/// A point on the way from one vertex to another, with all that they carry mixed alike.
inline Vertex between(const Vertex& from, const Vertex& to, float share) {
    const auto real = [&](float Vertex::*field) { return std::lerp(from.*field, to.*field, share); };
    const auto channel = [&](std::uint8_t Rgba::*field) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(from.color.*field, to.color.*field, share)));
    };
    const Rgba color{channel(&Rgba::red), channel(&Rgba::green), channel(&Rgba::blue), channel(&Rgba::alpha)};
    return {real(&Vertex::x), real(&Vertex::y), real(&Vertex::u), real(&Vertex::v), from.p, from.q, color};
}

/// A line on the screen, from `from` to `to`; what lies to its right is kept.
struct CutLine {
    Point from, to;

    /// How far to its right, in the units of its length: negative to its left.
    double depth(Point point) const { return cross(to - from, point - from); }
    double depth(const Vertex& vertex) const { return depth(Point{vertex.x, vertex.y}); }
};

/// Keeps, of the triangles from `first` on, what lies to the right of each of the first `MOST_LINES` lines.
/// Two triangles that share an edge get the same point where it is cut. `kept` is room for the triangles
/// while they are cut.
template <std::size_t MOST_LINES>
void cutTriangles(std::vector<Vertex>& triangles, std::size_t first, std::span<const CutLine> lines,
                  std::vector<Vertex>& kept) {
    // A triangle cut by n lines has at most 3 + n corners.
    using Polygon = std::array<Vertex, 3 + MOST_LINES>;
    Polygon polygon, next;
    kept.clear();
    for (std::size_t start = first; start + 2 < triangles.size(); start += 3) {
        std::size_t count = 3;
        std::copy_n(triangles.begin() + static_cast<std::ptrdiff_t>(start), 3, polygon.begin());
        for (const CutLine& line : lines.first(std::min(lines.size(), MOST_LINES))) {
            std::array<double, 3 + MOST_LINES> depths;
            bool allIn = true, allOut = true;
            for (std::size_t i = 0; i < count; ++i) {
                depths[i] = line.depth(polygon[i]);
                allIn = allIn && depths[i] >= 0;
                allOut = allOut && depths[i] < 0;
            }
            if (allIn) continue;
            if (allOut) {
                count = 0;
                break;
            }
            std::size_t made = 0;
            for (std::size_t i = 0; i < count; ++i) {
                std::size_t inner = i, outer = (i + 1) % count;
                if (depths[inner] >= 0) next[made++] = polygon[inner];
                if ((depths[inner] >= 0) == (depths[outer] >= 0)) continue;
                // Always from the inside out, so that the triangles on both sides of an edge get the same
                // point.
                if (depths[outer] >= 0) std::swap(inner, outer);
                const double share = depths[inner] / (depths[inner] - depths[outer]);
                next[made++] = between(polygon[inner], polygon[outer], static_cast<float>(share));
            }
            std::swap(polygon, next);
            count = made;
        }
        for (std::size_t i = 2; i < count; ++i)
            kept.insert(kept.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
    triangles.resize(first);
    triangles.insert(triangles.end(), kept.begin(), kept.end());
}

}  // namespace velko
