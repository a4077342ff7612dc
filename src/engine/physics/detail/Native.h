#pragma once

// The Box2D side of things. The headers of this folder are for the physics alone.

#include <box2d/box2d.h>

#include <list>

#include "engine/physics/Body.h"

namespace velko::physics {

/// Box2D's tolerances are tuned for metres. A power of two converts exactly.
inline constexpr double UNITS_PER_METRE = 64;

inline float toMetres(double units) {
    return static_cast<float>(units / UNITS_PER_METRE);
}
inline b2Vec2 toMetres(Point point) {
    return {toMetres(point.x), toMetres(point.y)};
}
inline Point toUnits(b2Vec2 vector) {
    return Point{vector.x, vector.y} * UNITS_PER_METRE;
}

struct Body::Native {
    Native(std::shared_ptr<b2World> home, const b2BodyDef& definition, BodyKind chosenKind)
        : world(std::move(home)), body(*world->CreateBody(&definition)), kind(chosenKind) {}
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native() { world->DestroyBody(&body); }

    void attach(const b2Shape& shape, const Material& material);

    std::shared_ptr<b2World> world;
    b2Body& body;
    BodyKind kind;
    /// The fixtures point at these.
    std::list<Material> materials;
};

/// About the centre of mass; 0 for a body that nothing can turn.
inline float inverseInertia(const b2Body& body) {
    const float inertia = body.GetInertia() - body.GetMass() * body.GetLocalCenter().LengthSquared();
    return inertia > 0 ? 1 / inertia : 0;
}

inline Body& ownerOf(b2Fixture* fixture) {
    return *reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
}
inline const Material& materialOf(b2Fixture* fixture) {
    return *reinterpret_cast<const Material*>(fixture->GetUserData().pointer);
}

}  // namespace velko::physics
