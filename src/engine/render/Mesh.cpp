#include "engine/render/Mesh.h"

#include <algorithm>
#include <numeric>

#include "engine/render/Triangulation.h"

namespace velko {
namespace {

/// Points that lie closer than this count as one.
constexpr double SAME_POINT = 1e-4;
/// Keeps the tip of a very sharp corner within about four times the offset of its sides.
constexpr double MIN_MITER_DIVISOR = 0.12;

using Points = std::vector<Point>;

Points distinctPoints(Points points, bool closed) {
    const auto same = [](Point a, Point b) { return distance(a, b) < SAME_POINT; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    while (closed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
    return points;
}

/// Of length 1, to the left of a heading on the screen: outward, on a clockwise outline.
Point leftOf(Point heading) {
    return Point{heading.y, -heading.x}.normalized();
}

/// Where two sides meet after each was moved along its normal.
Point miter(Point normal1, Point normal2) {
    return (normal1 + normal2) / std::max(1 + dot(normal1, normal2), MIN_MITER_DIVISOR);
}

void addQuad(Mesh& mesh, MeshPoint a, MeshPoint b, MeshPoint c, MeshPoint d) {
    mesh.insert(mesh.end(), {a, b, c, a, c, d});
}

bool isClockwise(const Points& points) {
    double area = cross(points.back(), points.front());
    for (std::size_t i = 1; i < points.size(); ++i) area += cross(points[i - 1], points[i]);
    return area > 0;
}

/// The contours of a filled path, sorted into outlines and their holes.
struct Region {
    struct Loop {
        Ring ring;
        std::vector<std::size_t> around;  ///< the loops that it lies in

        bool isHole() const { return around.size() % 2 == 1; }
    };

    explicit Region(const Path& path) {
        std::vector<Path> polygons;
        for (const Path::Contour& contour : path.contours()) {
            Points corners = distinctPoints(contour.points, true);
            if (corners.size() >= 3) polygons.push_back(Path::polygon(std::move(corners)));
        }
        for (const Path& polygon : polygons) {
            const Points& corners = polygon.contours().front().points;
            Loop loop{Ring(corners.size())};
            for (std::size_t other = 0; other < polygons.size(); ++other) {
                if (&polygons[other] != &polygon && encloses(polygons[other], polygon))
                    loop.around.push_back(other);
            }
            std::iota(loop.ring.begin(), loop.ring.end(), static_cast<int>(points.size()));
            if (isClockwise(corners) == loop.isHole()) std::ranges::reverse(loop.ring);
            points.insert(points.end(), corners.begin(), corners.end());
            loops.push_back(std::move(loop));
        }
    }

    static bool encloses(const Path& outer, const Path& inner) {
        return outer.bounds().contains(inner.bounds()) &&
               outer.contains(inner.contours().front().points.front());
    }

    std::vector<Ring> holesOf(std::size_t outline) const {
        std::vector<Ring> holes;
        for (const Loop& loop : loops) {
            const bool oneDeeper = loop.around.size() == loops[outline].around.size() + 1;
            if (oneDeeper && std::ranges::count(loop.around, outline) > 0) holes.push_back(loop.ring);
        }
        return holes;
    }

    Points points;
    std::vector<Loop> loops;
};

/// A cut across a stroke: the directions from its middle to its two edges.
struct Rib {
    Point center, left, right;
};

/// Half a disc, from its tip to its base or, for the end of a stroke, the other way round.
void addCap(std::vector<Rib>& ribs, Point center, Point heading, double radius, bool atEnd) {
    const int steps = arcSteps(radius, PI / 2);
    const Point left = leftOf(heading);
    for (int step = 0; step <= steps; ++step) {
        const double angle = PI / 2 * (atEnd ? step : step - steps) / steps;
        ribs.push_back({center, left.rotated(angle), (-left).rotated(-angle)});
    }
}

void addJoint(std::vector<Rib>& ribs, Point before, Point here, Point after, double radius) {
    const Point from = leftOf(here - before);
    const Point to = leftOf(after - here);
    const double turn = std::atan2(cross(from, to), dot(from, to));
    const int steps = arcSteps(radius, turn);
    const Point corner = miter(from, to);
    if (steps == 1) return ribs.push_back({here, corner, -corner});

    // The inner edges meet in one point where the sides are long enough; elsewhere they have to overlap.
    const double reach = radius * std::abs(std::tan(turn / 2));
    const bool meet = 1 + dot(from, to) > MIN_MITER_DIVISOR &&
                      reach <= std::min(distance(before, here), distance(here, after));
    for (int step = 0; step <= steps; ++step) {
        const Point normal = from.rotated(turn * step / steps);
        ribs.push_back({here, meet && turn < 0 ? corner : normal, meet && turn > 0 ? -corner : -normal});
    }
}

std::vector<Rib> ribsOf(const Path::Contour& contour, double radius) {
    const Points points = distinctPoints(contour.points, contour.closed);
    const std::size_t count = points.size();
    std::vector<Rib> ribs;
    if (contour.closed && count > 2) {
        for (std::size_t i = 0; i < count; ++i) {
            addJoint(ribs, points[(i + count - 1) % count], points[i], points[(i + 1) % count], radius);
        }
        ribs.push_back(ribs.front());
        return ribs;
    }
    const Point anyHeading{1, 0};
    addCap(ribs, points.front(), count > 1 ? points[1] - points[0] : anyHeading, radius, false);
    for (std::size_t i = 1; i + 1 < count; ++i)
        addJoint(ribs, points[i - 1], points[i], points[i + 1], radius);
    addCap(ribs, points.back(), count > 1 ? points.back() - points[count - 2] : anyHeading, radius, true);
    return ribs;
}

}  // namespace

Mesh fillMesh(const Path& path, double pixel) {
    const Region region(path);
    const Points& points = region.points;
    Points inner(points.size()), outer(points.size());
    Mesh mesh;
    for (const Region::Loop& loop : region.loops) {
        const auto at = [&](std::size_t index) { return loop.ring[index % loop.ring.size()]; };
        for (std::size_t i = 0; i < loop.ring.size(); ++i) {
            const Point before = points[at(i)], here = points[at(i + 1)], after = points[at(i + 2)];
            const Point out = miter(leftOf(here - before), leftOf(after - here)) * (pixel / 2);
            inner[at(i + 1)] = here - out;
            outer[at(i + 1)] = here + out;
        }
        for (std::size_t i = 0; i < loop.ring.size(); ++i) {
            addQuad(mesh, {inner[at(i)]}, {outer[at(i)], 0}, {outer[at(i + 1)], 0}, {inner[at(i + 1)]});
        }
    }
    for (std::size_t index = 0; index < region.loops.size(); ++index) {
        if (region.loops[index].isHole()) continue;
        const Ring& outline = region.loops[index].ring;
        Triangulation body = triangulate(inner, outline, region.holesOf(index));
        // Where a figure is thinner than a pixel its inner outline crosses itself, but the true one does not.
        if (!body.exact) body = triangulate(points, outline, region.holesOf(index));
        for (const int corner : body.corners) mesh.push_back({inner[corner]});
    }
    return mesh;
}

Mesh strokeMesh(const Path& path, double width, double pixel) {
    // A line thinner than a pixel is drawn a pixel wide, and fainter.
    const double coverage = std::min(width / pixel, 1.0);
    const double core = std::max(width - pixel, 0.0) / 2;
    const double rim = core + pixel;
    const auto section = [&](const Rib& rib) {
        return std::array<MeshPoint, 4>{{{rib.center + rib.left * rim, 0},
                                         {rib.center + rib.left * core, coverage},
                                         {rib.center + rib.right * core, coverage},
                                         {rib.center + rib.right * rim, 0}}};
    };
    Mesh mesh;
    for (const Path::Contour& contour : path.contours()) {
        const std::vector<Rib> ribs = ribsOf(contour, rim);
        for (std::size_t i = 1; i < ribs.size(); ++i) {
            const auto from = section(ribs[i - 1]);
            const auto to = section(ribs[i]);
            for (std::size_t lane = 1; lane < from.size(); ++lane) {
                addQuad(mesh, from[lane - 1], from[lane], to[lane], to[lane - 1]);
            }
        }
    }
    return mesh;
}

}  // namespace velko
