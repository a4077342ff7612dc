/*
 * Steps in while Box2D works on contacts: sets the elasticity, lets the filter switch a contact
 * off, and brakes rolling. The world is locked during these calls, so new pairs are only noted in
 * `begun`, for `World` to report after the step.
 */
#include "engine/physics/detail/Contacts.h"

#include <algorithm>
#include <numeric>

namespace velko::physics {
namespace {

/// Brakes the two bodies' turning against each other, by an angular impulse of at most `limit`.
void resistRolling(b2Body& a, b2Body& b, float limit) {
    const float response = inverseInertia(a) + inverseInertia(b);
    if (response == 0) return;
    // The impulse that makes both spins equal: with inverse inertias of 1 and spins of 1 and 5 it
    // is 4 / 2 = 2, which leaves both at 3.
    const float toStop = (b.GetAngularVelocity() - a.GetAngularVelocity()) / response;
    const float braking = std::clamp(toStop, -limit, limit);
    a.ApplyAngularImpulse(braking, false);
    b.ApplyAngularImpulse(-braking, false);
}

}  // namespace

void Contacts::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    contact->SetRestitution(std::midpoint(a->GetRestitution(), b->GetRestitution()));
    begun.emplace_back(&ownerOf(a), &ownerOf(b));
}

void Contacts::PreSolve(b2Contact* contact, const b2Manifold* /*before*/) {
    // Box2D enables the contact again at its next update, so an answer holds for one step. The
    // pair is in `begun` whatever the filter says.
    if (filter) contact->SetEnabled(filter(ownerOf(contact->GetFixtureA()), ownerOf(contact->GetFixtureB())));
}

void Contacts::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    const float lever = toMetres(std::sqrt(materialOf(a).rollingFriction * materialOf(b).rollingFriction));
    const float load =
        std::accumulate(impulse->normalImpulses, impulse->normalImpulses + impulse->count, 0.0f);
    resistRolling(*a->GetBody(), *b->GetBody(), lever * load);
}

}  // namespace velko::physics
