#pragma once

#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/physics/World.h"

namespace velko::zuruzuduvazudiv {

/// The outlines of the obstacle pictures that the piggy bumps into, traced as convex pieces in each picture's
/// own units (origin at its top-left corner, y down).
class Obstacles {
public:
    struct Template {
        std::string_view name;
        /// The picture's size, which the outline fills.
        Size size;
        std::vector<std::vector<Point>> polygons;
    };

    /// Throws a `std::invalid_argument` for a name that has no outline.
    static const Template& lookup(std::string_view name);
    static bool has(std::string_view name);
    /// The centre of mass of a template's pieces at even density, in its picture's units.
    static Point anchorOf(const Template& shape);

    /// Adds a fixed body of the outline to the world, with its centre of mass at `center`, which is where the
    /// picture's centre stands.
    static physics::BodyPtr createBody(physics::World& world, std::string_view name, Point center);
};

}  // namespace velko::zuruzuduvazudiv
