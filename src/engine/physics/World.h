#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/Body.h"

namespace velko::physics {

struct WorldOptions {
    Point gravity;  ///< design units a second squared
    /// The rates, a second, at which all bodies lose speed and spin.
    double linearDrag = 0;
    double angularDrag = 0;
    /// A frame is simulated in this many equal steps. More are truer, fewer cheaper.
    int stepsPerFrame = 4;
};

/// Bodies that move and collide, in design units with y down. Nothing passes through a fixed body, however
/// fast or thin. The same calls always give the same motion, and any number of worlds may exist.
///
///     const BodyPtr ball = _world.add(BodyKind::dynamic, tee);
///     ball->addCircle(16, {.elasticity = 0.5}).carry(*picture);
///     eachFrame([this] { _world.step(); });
class World {
public:
    using ContactHandler = std::function<void(Body& a, Body& b)>;
    using ContactFilter = std::function<bool(const Body& a, const Body& b)>;

    explicit World(const WorldOptions& options = {});
    World(World&&) noexcept;
    World& operator=(World&&) noexcept;
    ~World();

    BodyPtr add(BodyKind kind, Point position = {});
    /// Takes a body out, with its pivots, and wakes what rested on it.
    void remove(Body& body);
    /// Brings back a body that was taken out of this world.
    void restore(const BodyPtr& body);
    /// Takes all bodies out.
    void clear();

    /// Pins two bodies together at the points that now lie at `pivot`, by an undamped spring of that many
    /// hertz. What swings on it keeps its energy.
    void addPivot(const BodyPtr& a, const BodyPtr& b, Point pivot, double frequency);
    void removePivots(const Body& body);

    /// Told of two bodies that have begun to touch, once that step is over. It may add and remove bodies.
    void onContactBegin(ContactHandler handler);
    /// Asked in every step about each pair that touches; false lets the two pass. It must change nothing.
    void onPreSolve(ContactFilter filter);

    /// Advances by one frame and moves the pictures.
    void step();
    /// Like `step`, but stops early, and returns true, after a step that makes `reached` true.
    bool stepUntil(const std::function<bool()>& reached);

    /// In the order in which they came.
    const std::vector<BodyPtr>& bodies() const;
    std::vector<BodyPtr> bodiesAt(Point point) const;
    /// Whether all bodies sleep.
    bool atRest() const;

private:
    struct State;

    void takeOneStep();
    void reportContacts();

    std::unique_ptr<State> _state;
};

}  // namespace velko::physics
