/*
 * Plays cues, which hold an action or a pattern tween, in order of offset. onDue starts a run, or
 * ends the timeline when none are left; proceedFrom starts the cues that have come due, waits in
 * the _running scope for the next, and after the last sets the due time of the next run. Patterns
 * do not run themselves: startCue copies their plan into a new tween, so a repeat starts afresh.
 */
#include "engine/motion/Timeline.h"

#include <algorithm>
#include <utility>

#include "engine/display/Node.h"

namespace velko {

Timeline::Timeline() : _running(std::make_unique<Scope>()) {
    setDue(now());
}

Timeline::~Timeline() = default;

Tween& Timeline::addAt(Seconds offset, Node& target, Seconds duration) {
    const auto pattern = std::make_shared<Tween>(&target, duration);
    pattern->_isPattern = true;
    target.adopt(*pattern);
    _cues.push_back({.offset = offset, .tween = pattern});
    return *pattern;
}

Timeline& Timeline::callAt(Seconds offset, Action action) {
    _cues.push_back({.offset = offset, .action = std::move(action)});
    return *this;
}

Timeline& Timeline::wait(Seconds pause) {
    return callAt(length() + pause, {});
}

Timeline& Timeline::repeat(int times) {
    _runsLeft = times;
    return *this;
}

void Timeline::setPaused(bool paused) {
    ScheduledJob::setPaused(paused);
    _running->setPaused(paused);
}

Seconds Timeline::length() const {
    Seconds end{};
    for (const Cue& cue : _cues) {
        // A tween counts with its delay and all its runs: a delay of 0.2 s and two runs of 0.5 s
        // make 1.2 s.
        const Seconds span =
            cue.tween ? cue.tween->_plan.delay + cue.tween->_plan.duration * cue.tween->_plan.runs : 0s;
        end = std::max(end, cue.offset + span);
    }
    return end;
}

void Timeline::onDue() {
    if (_runsLeft-- <= 0) return cancel();
    std::ranges::stable_sort(_cues, {}, &Cue::offset);
    _nextCue = 0;
    proceedFrom(0s);
}

// The wait for a cue begins only once those before it have started, so a tween ends ahead of what follows it.
void Timeline::proceedFrom(Seconds offset) {
    while (active() && _nextCue < _cues.size() && _cues[_nextCue].offset <= offset) {
        // A copy, since an action may cancel the timeline, and release empties _cues.
        startCue(Cue(_cues[_nextCue++]));
    }
    if (!active()) return;
    // Counts the rest of the run from the last cue: with a length of 1.5 s and that cue at 1 s,
    // 0.5 s remain.
    if (_nextCue >= _cues.size())
        return setDue(now() + std::max(length(), Scheduler::SHORTEST_WAIT) - offset);

    const Seconds next = _cues[_nextCue].offset;
    _running->after(next - offset, [this, next] { proceedFrom(next); });
}

void Timeline::startCue(const Cue& cue) {
    if (cue.action) cue.action();
    if (!cue.tween || !cue.tween->active()) return;

    const Tween::Plan& plan = cue.tween->_plan;
    Tween& copy = _running->tween(*plan.target, plan.duration);
    copy._plan = plan;
    plan.delay > 0s ? copy.setDue(now() + plan.delay) : copy.start();
}

void Timeline::release() {
    _running->cancel();
    [[maybe_unused]] const auto released = std::exchange(_cues, {});
}

}  // namespace velko
