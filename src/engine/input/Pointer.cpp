/*
 * Queues window reports and turns them into touch events when dispatch runs. One touch exists at a
 * time: begin picks its target by hit test, send updates the shared _touch and bubbles a copy from
 * that target, and finish sends a last event and lets the target go. Between reports, a target
 * that stopped taking touches has its touch cancelled.
 */
#include "engine/input/Pointer.h"

#include <utility>

#include "engine/Ambient.h"
#include "engine/display/Node.h"

namespace velko {

// Only a move directly after another replaces it, so moves to 10 and 20 leave 20, while a press
// between them keeps both.
void Pointer::move(Point position) {
    if (!_reports.empty() && _reports.back().phase == Phase::moved) _reports.pop_back();
    _reports.push_back({Phase::moved, position});
}

void Pointer::takeOver(Node& ancestor) {
    if (!_target || !ancestor.contains(*_target)) return;
    const Touch cancelled = _touch;
    // The ancestor is the target before any handler runs; former keeps the old node alive through
    // the loop.
    const Ptr<Node> former = std::exchange(_target, ancestor.shared_from_this());
    for (Node* node = former.get(); node && node != &ancestor; node = node->parent()) {
        node->emit(TOUCH_CANCELLED, cancelled);
    }
}

void Pointer::dispatch() {
    cutIfShielded();
    // Taking the queue out first leaves reports made by handlers for the next dispatch.
    for (const Report& report : std::exchange(_reports, {})) {
        handle(report);
        cutIfShielded();
    }
}

void Pointer::cutIfShielded() {
    if (_target && !_target->takesTouches()) finish(TOUCH_CANCELLED, _touch.position);
}

void Pointer::handle(const Report& report) {
    switch (report.phase) {
        case Phase::began: return begin(report.position);
        case Phase::moved:
            if (report.position != _touch.position) send(TOUCH_MOVED, report.position);
            return;
        case Phase::ended: return finish(TOUCH_ENDED, report.position);
        case Phase::cancelled: return finish(TOUCH_CANCELLED, _touch.position);
        case Phase::wheel:
            if (Node* under = _stage.hitTest(report.position)) under->bubble(WHEEL_TURNED, report.distance);
            return;
    }
}

void Pointer::begin(Point position) {
    finish(TOUCH_CANCELLED, _touch.position);
    Node* hit = _stage.hitTest(position);
    _target = (hit ? *hit : _stage).shared_from_this();
    _touch = {.position = position, .start = position};
    _began = engineTime();
    send(TOUCH_BEGAN, position);
}

void Pointer::send(const Event<Touch>& event, Point position) {
    if (!_target) return;
    _touch.previous = std::exchange(_touch.position, position);
    _touch.held = engineTime() - _began;
    _touch.target = _target.get();
    _target->bubble(event, Touch(_touch));
}

void Pointer::finish(const Event<Touch>& event, Point position) {
    send(event, position);
    _target.reset();
}

}  // namespace velko
