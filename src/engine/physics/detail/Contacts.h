#pragma once

#include <utility>
#include <vector>

#include "engine/physics/World.h"
#include "engine/physics/detail/Native.h"

namespace velko::physics {

/// What happens at a contact beyond Box2D's own rules: the mean elasticity, rolling friction, and the
/// world's callbacks.
class Contacts final : public b2ContactListener {
public:
    World::ContactFilter filter;
    /// The pairs that began to touch, until somebody takes them.
    std::vector<std::pair<Body*, Body*>> begun;

private:
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* before) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
};

}  // namespace velko::physics
