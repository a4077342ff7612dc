/*
 * Wraps a Box2D body, converting between design units and metres, and keeps an optional picture
 * node in step with it. The add methods build Box2D shapes and end in attach, which makes a
 * fixture from a stored copy of the material. Position and rotation changes go through setPose,
 * which wakes what touches the body and moves the picture.
 */
#include "engine/physics/Body.h"

#include <algorithm>

#include "engine/display/Node.h"
#include "engine/physics/detail/Native.h"
#include "engine/physics/detail/Polygons.h"

namespace velko::physics {
namespace {

/// Slower meetings do not bounce, or nothing would ever come to rest. Design units a second.
constexpr double SLOWEST_BOUNCE = 40;

std::vector<b2Vec2> allToMetres(const Polygon& points) {
    std::vector<b2Vec2> converted;
    for (const Point point : points) converted.push_back(toMetres(point));
    return converted;
}

}  // namespace

void Body::Native::attach(const b2Shape& shape, const Material& material) {
    b2FixtureDef definition;
    definition.shape = &shape;
    // The fixture keeps this address, so elements of materials must not move while it exists.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&materials.emplace_back(material));
    definition.friction = static_cast<float>(material.friction);
    definition.restitution = static_cast<float>(material.elasticity);
    definition.restitutionThreshold = toMetres(SLOWEST_BOUNCE);
    definition.density = static_cast<float>(material.density);
    body.CreateFixture(&definition);
    body.SetAwake(true);
}

Body::Body(std::unique_ptr<Native> native) : _native(std::move(native)) {
    _native->body.GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

Body::~Body() = default;

Body& Body::addCircle(double radius, const Material& material, Point center) {
    b2CircleShape circle;
    circle.m_p = toMetres(center);
    // Box2D keeps a gap around polygons. Making up for it lets three balls fit a tube that is three wide.
    circle.m_radius = std::max(toMetres(radius) - b2_linearSlop, b2_linearSlop);
    _native->attach(circle, material);
    return *this;
}

Body& Body::addBox(const Rect& box, const Material& material) {
    const auto corners = box.corners();
    return addPolygon({corners.begin(), corners.end()}, material);
}

Body& Body::addPolygon(const std::vector<Point>& points, const Material& material) {
    // Box2D takes only convex polygons with a limited number of corners, so one shape may become
    // several fixtures.
    for (const Polygon& piece : convexPieces(points, b2_maxPolygonVertices)) {
        b2PolygonShape polygon;
        polygon.Set(allToMetres(piece).data(), static_cast<int>(piece.size()));
        _native->attach(polygon, material);
    }
    return *this;
}

Body& Body::addOutline(const std::vector<Point>& points, const Material& material) {
    const Polygon rim = clockwiseOutline(points);
    if (rim.size() <= FEWEST_CORNERS) return addPolygon(rim, material);
    // A chain is a hollow rim without mass, unlike the filled polygon that a small outline
    // becomes.
    b2ChainShape chain;
    chain.CreateLoop(allToMetres(rim).data(), static_cast<int>(rim.size()));
    _native->attach(chain, material);
    return *this;
}

// Attaching a shape with a density above zero afterwards makes Box2D compute the mass anew, so set
// the mass last.
Body& Body::setMass(double mass) {
    b2MassData data;
    _native->body.GetMassData(&data);
    // Inertia grows in step with mass: mass 2 and inertia 6 become 4 and 12. This needs the old
    // mass, so it comes before that is overwritten.
    if (data.mass > 0) data.I *= static_cast<float>(mass) / data.mass;
    data.mass = static_cast<float>(mass);
    _native->body.SetMassData(&data);
    return *this;
}

Body& Body::carry(Node& picture) {
    // Held weakly, so the picture may go before the body does.
    _picture = picture.weak_from_this();
    placePicture();
    return *this;
}

Body& Body::keepUpright() {
    // Box2D recomputes the mass from the fixtures when this changes, dropping one given by setMass
    // before.
    _native->body.SetFixedRotation(true);
    return *this;
}

BodyKind Body::kind() const {
    return _native->kind;
}

Point Body::position() const {
    return toUnits(_native->body.GetPosition());
}

void Body::setPosition(Point position) {
    setPose(position, rotation());
}

double Body::rotation() const {
    return _native->body.GetAngle();
}

void Body::setRotation(double angle) {
    setPose(position(), angle);
}

Point Body::velocity() const {
    return toUnits(_native->body.GetLinearVelocity());
}

void Body::setVelocity(Point velocity) {
    _native->body.SetLinearVelocity(toMetres(velocity));
}

double Body::angularVelocity() const {
    return _native->body.GetAngularVelocity();
}

void Body::setAngularVelocity(double speed) {
    _native->body.SetAngularVelocity(static_cast<float>(speed));
}

bool Body::awake() const {
    return _native->body.IsAwake() && _native->body.IsEnabled();
}

// Box2D finds no point inside a chain, so the middle of an outline kept as a chain is not
// contained.
bool Body::contains(Point point) const {
    for (const b2Fixture* fixture = _native->body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->TestPoint(toMetres(point))) return true;
    }
    return false;
}

void Body::setPose(Point position, double angle) {
    // A body asleep against this one would otherwise hang in place once it moves away, as
    // SetTransform does not wake it.
    wakeNeighbours();
    _native->body.SetTransform(toMetres(position), static_cast<float>(angle));
    _native->body.SetAwake(true);
    placePicture();
}

void Body::wakeNeighbours() {
    for (b2ContactEdge* edge = _native->body.GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

void Body::placePicture() const {
    if (const auto picture = _picture.lock()) {
        picture->setPosition(position());
        picture->setRotation(rotation());
    }
}

}  // namespace velko::physics
