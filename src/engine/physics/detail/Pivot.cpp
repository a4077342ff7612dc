/*
 * Pins two bodies by finding, before a step, the impulse that brings their points together at its
 * end. Because the arms turn, the gap does not follow the impulse in a straight line, so `pull`
 * repeats a linear solve, each round starting from the velocities that the last one left.
 */
#include "engine/physics/detail/Pivot.h"

namespace velko::physics {
namespace {

constexpr int NEWTON_ROUNDS = 3;

}  // namespace

// The arms start at the present centres of mass, so shapes and masses must be settled before.
Pivot::Pivot(b2Body& a, b2Body& b, b2Vec2 pivot, double frequency)
    : _a{&a, a.GetLocalPoint(pivot) - a.GetLocalCenter()},
      _b{&b, b.GetLocalPoint(pivot) - b.GetLocalCenter()},
      _angularFrequency(static_cast<float>(2 * PI * frequency)) {}

void Pivot::pull(float stepSeconds) {
    // The spring's stretch for each unit of impulse, as a speed.
    const float phase = _angularFrequency * stepSeconds;
    const float give = (_a.inverseMass() + _b.inverseMass()) / (phase * phase);

    b2Vec2 total{0, 0};
    for (int round = 0; round < NEWTON_ROUNDS; ++round) {
        const b2Vec2 gap = _b.pointAfter(stepSeconds) - _a.pointAfter(stepSeconds);
        const b2Mat22 response =
            _a.response(stepSeconds) + _b.response(stepSeconds) + b2Mat22(give, 0, 0, give);
        // The spring stretches with the whole impulse so far, hence `give * total` beside the gap
        // that is left.
        const b2Vec2 impulse = -response.Solve(1 / stepSeconds * gap + give * total);
        _a.push(-impulse);
        _b.push(impulse);
        total += impulse;
    }
}

b2Vec2 Pivot::End::armAfter(float seconds) const {
    return b2Mul(b2Rot(body->GetAngle() + seconds * body->GetAngularVelocity()), arm);
}

b2Vec2 Pivot::End::pointAfter(float seconds) const {
    b2Vec2 velocity = body->GetLinearVelocity();
    // Box2D adds gravity only inside the step, so it is foreseen here.
    if (body->GetType() == b2_dynamicBody) velocity += seconds * body->GetWorld()->GetGravity();
    return body->GetWorldCenter() + seconds * velocity + armAfter(seconds);
}

b2Mat22 Pivot::End::response(float seconds) const {
    // The impulse acts on the arm as it lies now, but the point ends up on the turned arm.
    const b2Vec2 lever = armAfter(0).Skew();
    const b2Vec2 sweep = inverseInertia(*body) * armAfter(seconds).Skew();
    return {b2Vec2(inverseMass(), 0) + lever.x * sweep, b2Vec2(0, inverseMass()) + lever.y * sweep};
}

float Pivot::End::inverseMass() const {
    return body->GetMass() > 0 ? 1 / body->GetMass() : 0;
}

void Pivot::End::push(b2Vec2 impulse) const {
    body->ApplyLinearImpulse(impulse, body->GetWorldCenter() + armAfter(0), true);
}

}  // namespace velko::physics
