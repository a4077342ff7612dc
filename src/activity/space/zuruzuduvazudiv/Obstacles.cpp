/*
 * Keeps the obstacle outlines in one table and makes physics bodies from them. The checks and
 * lookups by name share one search, so a name that has accepts is also one that lookup and
 * createBody find. createBody shifts the polygons so that their centre of mass, worked out by
 * anchorOf, becomes the body's origin.
 */
#include "Obstacles.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace velko::zuruzuduvazudiv {
namespace {

using Template = Obstacles::Template;

// Every polygon here runs round in the same direction, and a new one must too: anchorOf adds
// signed areas, so a reversed piece would be subtracted. The vector is built at the first call and
// never changes, which keeps pointers into it valid.
const std::vector<Template>& table() {
    static const std::vector<Template> templates{
        {"tree",
         {152, 181},
         {{{127, 159}, {99, 148}, {31, 181}, {113, 181}},
          {{20, 162}, {31, 181}, {49, 155}},
          {{99, 148}, {86, 103}, {31, 181}},
          {{152, 80}, {152, 56}, {106, 8}, {84, 0}, {64, 0}, {42, 8}, {86, 103}},
          {{0, 87}, {53, 136}, {86, 103}, {42, 8}, {13, 34}, {2, 60}},
          {{53, 136}, {49, 155}, {86, 103}}}},
        {"bush", {107, 45}, {{{15, 3}, {0, 45}, {107, 45}, {107, 36}, {86, 3}}}},
        {"box", {60, 60}, {{{60, 1}, {0, 1}, {0, 60}, {59, 60}}}},
        {"barrel",
         {68, 89},
         {{{54, 89}, {68, 59}, {68, 27}, {0, 27}, {0, 59}, {13, 88}}, {{9, 0}, {0, 27}, {68, 27}, {54, 0}}}},
        {"mushroom", {48, 54}, {{{40, 54}, {48, 14}, {37, 0}, {12, 0}, {0, 17}, {13, 54}}}},
        {"tree2",
         {98, 127},
         {{{96, 104}, {63, 98}, {36, 102}, {10, 127}, {81, 127}},
          {{0, 103}, {10, 127}, {36, 102}},
          {{95, 63}, {98, 33}, {63, 1}, {33, 0}, {0, 37}, {6, 60}, {41, 74}, {61, 71}},
          {{36, 102}, {63, 98}, {61, 71}, {41, 74}}}},
        {"ladder", {63, 116}, {{{63, 116}, {62, 0}, {0, 0}, {0, 116}}}},
    };
    return templates;
}

const Template* find(std::string_view name) {
    const auto& templates = table();
    const auto found = std::ranges::find(templates, name, &Template::name);
    return found == templates.end() ? nullptr : &*found;
}

}  // namespace

bool Obstacles::has(std::string_view name) {
    return find(name) != nullptr;
}

const Template& Obstacles::lookup(std::string_view name) {
    if (const Template* shape = find(name)) return *shape;
    throw std::invalid_argument("Error: Body with name '" + std::string(name) + "' does not exist");
}

// Cuts each polygon into triangles from the origin to its edges, each with signed area doubled / 2
// and centroid (a + b) / 3, hence the 6. The sign cancels in the final division. For the box the
// area comes to 3510.5 in size and the result to about (29.75, 30.42).
Point Obstacles::anchorOf(const Template& shape) {
    double area = 0;
    Point moment;
    for (const std::vector<Point>& polygon : shape.polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point a = polygon[i];
            const Point b = polygon[(i + 1) % polygon.size()];
            const double doubled = cross(a, b);
            area += doubled / 2;
            moment = moment + (a + b) * (doubled / 6);
        }
    }
    return moment * (1 / area);
}

physics::BodyPtr Obstacles::createBody(physics::World& world, std::string_view name, Point center) {
    // An unknown name throws here, before anything is added to the world.
    const Template& shape = lookup(name);
    const Point anchor = anchorOf(shape);
    physics::BodyPtr body = world.add(physics::BodyKind::fixed, center);
    for (const std::vector<Point>& polygon : shape.polygons) {
        std::vector<Point> shifted;
        // The box's corner {60, 1} becomes about (30.25, -29.42).
        for (const Point point : polygon) shifted.push_back(point - anchor);
        body->addPolygon(shifted);
    }
    return body;
}

}  // namespace velko::zuruzuduvazudiv
