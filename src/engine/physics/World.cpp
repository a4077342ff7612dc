/*
 * Keeps the bodies of one Box2D world and moves them frame by frame. Each of a frame's steps pulls
 * the pivots, lets Box2D solve, then passes the pairs that the contact listener noted to the
 * handler; the pictures follow once, after the last step. Taking a body out only disables it in
 * Box2D, so `restore` can bring it back while somebody still holds it.
 */
#include "engine/physics/World.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/physics/detail/Contacts.h"
#include "engine/physics/detail/Pivot.h"

namespace velko::physics {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

b2BodyType nativeType(BodyKind kind) {
    if (kind == BodyKind::fixed) return b2_staticBody;
    return kind == BodyKind::kinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

struct World::State {
    explicit State(const WorldOptions& chosen)
        : options(chosen), world(std::make_shared<b2World>(toMetres(chosen.gravity))) {
        world->SetContactListener(&contacts);
    }
    // A body held elsewhere keeps the `b2World` alive, and destroying its contacts later would
    // call a listener that is gone.
    ~State() { world->SetContactListener(nullptr); }

    BodyPtr find(const Body* body) const {
        const auto found = std::ranges::find(bodies, body, &BodyPtr::get);
        return found == bodies.end() ? nullptr : *found;
    }

    WorldOptions options;
    /// Shared with the bodies, which may outlive this.
    std::shared_ptr<b2World> world;
    Contacts contacts;
    ContactHandler onContactBegin;
    std::vector<BodyPtr> bodies;
    std::vector<Pivot> pivots;
};

World::World(const WorldOptions& options) : _state(std::make_unique<State>(options)) {}
World::World(World&&) noexcept = default;
World& World::operator=(World&&) noexcept = default;
World::~World() = default;

BodyPtr World::add(BodyKind kind, Point position) {
    b2BodyDef definition;
    definition.type = nativeType(kind);
    definition.position = toMetres(position);
    definition.linearDamping = static_cast<float>(_state->options.linearDrag);
    definition.angularDamping = static_cast<float>(_state->options.angularDrag);
    auto native = std::make_unique<Body::Native>(_state->world, definition, kind);
    return _state->bodies.emplace_back(std::make_shared<Body>(std::move(native)));
}

void World::remove(Body& body) {
    // This share keeps `body` valid to the end of the function, even if the list held the last
    // one.
    const BodyPtr leaving = _state->find(&body);
    if (!leaving) return;
    // Pivots hold plain pointers to the native body, so they go with it. The neighbours are woken
    // before the body is disabled, because disabling it destroys its contacts.
    removePivots(body);
    body.wakeNeighbours();
    body._native->body.SetEnabled(false);
    std::erase(_state->bodies, leaving);
}

void World::restore(const BodyPtr& body) {
    // A body of another `b2World` is refused, as is a second entry for one already here. Pivots
    // dropped by `remove` do not come back.
    if (body->_native->world != _state->world || _state->find(body.get())) return;
    body->_native->body.SetEnabled(true);
    body->_native->body.SetAwake(true);
    _state->bodies.push_back(body);
}

void World::clear() {
    while (!_state->bodies.empty()) remove(*_state->bodies.back());
}

void World::addPivot(const BodyPtr& a, const BodyPtr& b, Point pivot, double frequency) {
    if (!_state->find(a.get()) || !_state->find(b.get())) return;
    _state->pivots.emplace_back(a->_native->body, b->_native->body, toMetres(pivot), frequency);
}

void World::removePivots(const Body& body) {
    std::erase_if(_state->pivots, [&](const Pivot& pivot) { return pivot.holds(body._native->body); });
}

void World::onContactBegin(ContactHandler handler) {
    _state->onContactBegin = std::move(handler);
}

void World::onPreSolve(ContactFilter filter) {
    _state->contacts.filter = std::move(filter);
}

void World::step() {
    stepUntil([] { return false; });
}

// `reached` is asked after each step, not before the first. If it holds after step 2 of 4, the
// other two are left out, but the pictures are still placed.
bool World::stepUntil(const std::function<bool()>& reached) {
    bool stopped = false;
    for (int i = 0; i < _state->options.stepsPerFrame && !stopped; ++i) {
        takeOneStep();
        stopped = reached();
    }
    for (const BodyPtr& body : _state->bodies) body->placePicture();
    return stopped;
}

void World::takeOneStep() {
    const auto seconds = static_cast<float>(FRAME_TIME.count() / _state->options.stepsPerFrame);
    // The pull changes velocities that the step then integrates, so it has to come first.
    for (Pivot& pivot : _state->pivots) pivot.pull(seconds);
    _state->world->Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    reportContacts();
}

void World::reportContacts() {
    // Emptied even when there is no handler, or the pairs would pile up and their plain pointers
    // could outlive the bodies.
    const auto begun = std::exchange(_state->contacts.begun, {});
    // A copy, since the handler may itself call `onContactBegin` and so replace the function that
    // is running.
    const ContactHandler handler = _state->onContactBegin;
    if (!handler) return;
    // A body that the handler removes stays alive to the end, and is not reported again.
    const std::vector<BodyPtr> alive = _state->bodies;
    // `alive` also keeps a new body from getting the address of a removed one, which `find` would
    // mistake for it.
    for (const auto& [a, b] : begun) {
        if (_state->find(a) && _state->find(b)) handler(*a, *b);
    }
}

const std::vector<BodyPtr>& World::bodies() const {
    return _state->bodies;
}

std::vector<BodyPtr> World::bodiesAt(Point point) const {
    std::vector<BodyPtr> found;
    std::ranges::copy_if(_state->bodies, std::back_inserter(found),
                         [point](const BodyPtr& body) { return body->contains(point); });
    return found;
}

bool World::atRest() const {
    return std::ranges::none_of(_state->bodies, &Body::awake);
}

}  // namespace velko::physics
