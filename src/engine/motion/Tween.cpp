/*
 * Moves a node's properties from starting values to end values over time. The chained calls fill
 * _plan; start then fixes the numbers, takes the properties from other running tweens and sets the
 * due time for the end of the first run. Until then interpolate writes the values for each frame
 * through apply, and finishRun either begins another run or cancels the tween and calls then.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/display/Node.h"

namespace velko {

// Tweens tell properties apart by the address of these objects, not by what they read or write.
const Property X{[](const Node& n) { return n.x(); }, [](Node& n, double v) { n.setX(v); }};
const Property Y{[](const Node& n) { return n.y(); }, [](Node& n, double v) { n.setY(v); }};
const Property SCALE_X{[](const Node& n) { return n.scaleX(); },
                       [](Node& n, double v) { n.setScale(v, n.scaleY()); }};
const Property SCALE_Y{[](const Node& n) { return n.scaleY(); },
                       [](Node& n, double v) { n.setScale(n.scaleX(), v); }};
const Property ROTATION{[](const Node& n) { return n.rotation(); },
                        [](Node& n, double v) { n.setRotation(v); }};
const Property TURN{[](const Node& n) { return n.turn(); }, [](Node& n, double v) { n.setTurn(v); }};
const Property ALPHA{[](const Node& n) { return n.alpha(); }, [](Node& n, double v) { n.setAlpha(v); }};
const Property WIDTH{[](const Node& n) { return n.width(); }, [](Node& n, double v) { n.setWidth(v); }};
const Property HEIGHT{[](const Node& n) { return n.height(); }, [](Node& n, double v) { n.setHeight(v); }};

// The shortest wait as a floor keeps interpolate from dividing by zero.
Tween::Tween(Node* target, Seconds duration)
    : _plan{.target = target, .duration = std::max(duration, Scheduler::SHORTEST_WAIT)} {
    setDue(now());
}

Tween& Tween::to(const Property& property, double value) {
    _plan.tracks.push_back({.property = &property, .amount = value});
    return *this;
}

Tween& Tween::by(const Property& property, double amount) {
    // The amount stays an offset until start adds the starting value: 50 from a start of 100 ends
    // at 150.
    _plan.tracks.push_back({.property = &property, .amount = amount, .relative = true});
    return *this;
}

Tween& Tween::from(const Property& property, double value) {
    // With x at 100, from(X, 0) jumps to 0 and travels back to 100.
    _plan.tracks.push_back({.property = &property, .amount = property.get(*_plan.target), .start = value});
    property.set(*_plan.target, value);
    return *this;
}

Tween& Tween::along(std::function<Point(double)> path) {
    // One track for each axis means the path is called twice for every update, so it should give
    // the same point both times.
    _plan.tracks.push_back({.property = &X, .path = [path](double progress) { return path(progress).x; }});
    _plan.tracks.push_back(
        {.property = &Y, .path = [path = std::move(path)](double progress) { return path(progress).y; }});
    return *this;
}

Tween& Tween::along(const Arc& arc) {
    return along([arc](double progress) {
        return arc.center + Point::polar(arc.radius, std::lerp(arc.from, arc.to, progress));
    });
}

Tween& Tween::delay(Seconds delay) {
    _plan.delay = delay;
    setDue(now() + delay);
    return *this;
}

Tween& Tween::ease(Ease ease) {
    _plan.ease = ease;
    return *this;
}

Tween& Tween::repeat(int times) {
    _plan.runs = times;
    return *this;
}

Tween& Tween::yoyo(int times) {
    _plan.yoyo = true;
    return repeat(times);
}

Tween& Tween::onStart(Action action) {
    _plan.onStart = std::move(action);
    return *this;
}

Tween& Tween::onUpdate(std::function<void(double)> action) {
    _plan.onUpdate = std::move(action);
    return *this;
}

Tween& Tween::then(Action action) {
    _plan.then = std::move(action);
    return *this;
}

void Tween::killAll(const Node& target) {
    for (const auto& tween : allOn(target)) tween->cancel();
}

bool Tween::anyOn(const Node& target) {
    return !allOn(target).empty();
}

// A node has a share in the ownership of every tween that moves it, so its own jobs are the place to look.
std::vector<std::shared_ptr<Tween>> Tween::allOn(const Node& target) {
    std::vector<std::shared_ptr<Tween>> tweens;
    for (const auto& job : target.allJobs()) {
        auto tween = std::dynamic_pointer_cast<Tween>(job);
        if (tween && tween->active() && !tween->_isPattern && tween->_plan.target == &target) {
            tweens.push_back(std::move(tween));
        }
    }
    return tweens;
}

void Tween::onDue() {
    _run < 0 ? start() : finishRun();
}

void Tween::start() {
    if (_plan.target) {
        // This tween may be in the list too, but gives nothing up while _run is still -1, so _run
        // must be set only afterwards.
        for (const auto& other : allOn(*_plan.target)) other->yieldTo(*this);
    }
    _run = 0;
    setDue(now() + _plan.duration);
    if (_plan.onStart) std::exchange(_plan.onStart, {})();
    for (Track& track : _plan.tracks) {
        if (!track.start) track.start = track.property->get(*_plan.target);
        if (track.relative) track.amount += *track.start;
    }
}

void Tween::finishRun() {
    apply(1);
    if (!active()) return;
    if (++_run < _plan.runs) return setDue(now() + _plan.duration);

    // Taken out before cancel, as release empties the plan; called last, so it finds this tween
    // already ended.
    const Action then = std::move(_plan.then);
    cancel();
    if (then) then();
}

void Tween::yieldTo(const Tween& newer) {
    // A tween still waiting for its start keeps its tracks, and takes the properties over when it
    // starts.
    if (_run < 0) return;
    const auto taken = std::erase_if(_plan.tracks, [&](const Track& track) {
        return std::ranges::count(newer._plan.tracks, track.property, &Track::property) > 0;
    });
    // A tween that never had tracks, such as one with only onUpdate, runs on.
    if (taken > 0 && _plan.tracks.empty()) cancel();
}

void Tween::interpolate() {
    // With 0.25 s left of a 1 s run, the share is 0.75.
    if (_run >= 0) apply(std::clamp(1 - (due() - now()) / _plan.duration, 0.0, 1.0));
}

void Tween::apply(double share) {
    // Runs count from 0, so odd ones go backward: a share of 0.25 becomes 0.75 before easing.
    const bool backward = _plan.yoyo && _run % 2 == 1;
    const double progress = _plan.ease(backward ? 1 - share : share);
    for (const Track& track : _plan.tracks) {
        track.property->set(*_plan.target, track.path ? track.path(progress)
                                                      : std::lerp(*track.start, track.amount, progress));
    }
    // A copy, as the callback may cancel the tween.
    if (const auto onUpdate = _plan.onUpdate) onUpdate(progress);
}

void Tween::release() {
    [[maybe_unused]] const Plan released = std::exchange(_plan, {});
}

}  // namespace velko
