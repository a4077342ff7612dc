#pragma once

#include "engine/physics/detail/Native.h"

namespace velko::physics {

/// Holds a point of one body to a point of another.
///
/// Box2D's own joints cancel the velocity that leads out of them, and a pendulum loses a few percent of its
/// energy to that every second. This one pulls, before each step, just so hard that the two points meet again
/// after it, which loses nothing.
class Pivot {
public:
    Pivot(b2Body& a, b2Body& b, b2Vec2 pivot, double frequency);

    bool holds(const b2Body& body) const { return _a.body == &body || _b.body == &body; }
    void pull(float stepSeconds);

private:
    struct End {
        b2Body* body;
        b2Vec2 arm;  ///< from the centre of mass, in the body's space

        b2Vec2 armAfter(float seconds) const;
        b2Vec2 pointAfter(float seconds) const;
        /// How the point's velocity over the coming step answers to an impulse.
        b2Mat22 response(float seconds) const;
        float inverseMass() const;
        void push(b2Vec2 impulse) const;
    };

    End _a, _b;
    float _angularFrequency;
};

}  // namespace velko::physics
