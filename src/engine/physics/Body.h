#pragma once

#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/physics/Material.h"

namespace velko {
class Node;
}

namespace velko::physics {

enum class BodyKind {
    fixed,      ///< never moves
    kinematic,  ///< moves at the velocity it is given, whatever is in its way
    dynamic,    ///< falls, and is pushed about
};

/// A rigid body, made by `World::add`. Lengths are design units, angles radians, speeds per second. One that
/// has left its world, or outlived it, stays usable and stands still.
class Body {
public:
    struct Native;

    explicit Body(std::unique_ptr<Native> native);
    ~Body();

    // Shapes lie in the body's own space.

    Body& addCircle(double radius, const Material& material = {}, Point center = {});
    Body& addBox(const Rect& box, const Material& material = {});
    /// The convex hull of the points, in any order and however thin.
    Body& addPolygon(const std::vector<Point>& points, const Material& material = {});
    /// The rim of a polygon that may be concave, for ground that does not move. Unlike a row of polygons it
    /// has no seams to snag on. It keeps things out, but has neither mass nor an inside for `contains`.
    Body& addOutline(const std::vector<Point>& points, const Material& material = {});
    /// In place of what the densities give, until a shape is added.
    Body& setMass(double mass);

    /// From now on it does not turn, whatever strikes it: it slides and falls upright, as a stacked sign
    /// does.
    Body& keepUpright();

    /// Keeps a node at the body's position and rotation, for as long as somebody else holds the node.
    Body& carry(Node& picture);

    BodyKind kind() const;
    Point position() const;
    void setPosition(Point position);
    double rotation() const;
    void setRotation(double angle);
    Point velocity() const;
    void setVelocity(Point velocity);
    double angularVelocity() const;
    void setAngularVelocity(double speed);

    /// A body that has come to rest sleeps, and costs nothing, until it is disturbed.
    bool awake() const;
    /// Whether a point of the world lies in one of the shapes.
    bool contains(Point point) const;

private:
    friend class World;

    void setPose(Point position, double angle);
    void wakeNeighbours();
    void placePicture() const;

    std::unique_ptr<Native> _native;
    std::weak_ptr<Node> _picture;
};

using BodyPtr = std::shared_ptr<Body>;

}  // namespace velko::physics
