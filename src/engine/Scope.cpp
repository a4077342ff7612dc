/*
 * Turns what a scope is asked to start into jobs, and ends or pauses them together. Timed calls,
 * frame calls, tweens and timelines pass through `schedule`, which hands them to the engine's
 * scheduler and then has the scope adopt them. The scope holds its jobs only weakly, so a job that
 * is gone simply drops out. Cancelling and pausing first gather the live jobs of the scope and of
 * those nested in it, then act on that list.
 */
#include "engine/Scope.h"

#include <algorithm>

#include "engine/Ambient.h"
#include "engine/display/Node.h"
#include "engine/motion/Scheduler.h"

namespace velko {
namespace {

class Call : public ScheduledJob {
public:
    explicit Call(Action action) : _action(std::make_shared<Action>(std::move(action))) {}

protected:
    /// The action outlives a cancellation that it brings about itself.
    std::shared_ptr<Action> action() const { return _action; }

private:
    void release() override { _action.reset(); }

    std::shared_ptr<Action> _action;
};

class TimedCall final : public Call {
public:
    // A wait shorter than `SHORTEST_WAIT` is raised to it, for the repeats as well as for the
    // first call.
    TimedCall(Action action, Seconds wait, bool repeats)
        : Call(std::move(action)), _wait(std::max(wait, Scheduler::SHORTEST_WAIT)), _repeats(repeats) {
        setDue(now() + _wait);
    }

private:
    void onDue() override {
        const auto run = action();
        // Settled before the action runs, so that an action which cancels its own repeating call
        // has the last word. `run` still holds the action after `cancel` has reset `_action`.
        _repeats ? setDue(now() + _wait) : cancel();
        (*run)();
    }

    Seconds _wait;
    bool _repeats;
};

class FrameCall final : public Call {
public:
    FrameCall(Action action, const Scope& owner) : Call(std::move(action)), _owner(owner) {}

    // Makes `cancelPending` pass over it.
    bool isPending() const override { return false; }

private:
    void onFrame() override {
        if (_owner.takesFrames()) (*action())();
    }

    const Scope& _owner;
};

// Only a flag for `guard`: the wrapped callback owns it and the scope can switch it off, so there
// is nothing to release.
class AwaitedCall final : public Job {
    void release() override {}
};

template <class T, class... Args>
T& schedule(Scope& owner, Args&&... args) {
    T& job = engineScheduler().add(std::make_shared<T>(std::forward<Args>(args)...));
    owner.adopt(job);
    return job;
}

}  // namespace

Scope::Scope(Scope* outer) : _outer(outer) {
    if (_outer) _outer->_nested.push_back(this);
}

Scope::~Scope() {
    // Comes first, while the nested scopes are still listed, so that their jobs end too.
    cancel();
    // A nested scope that lives on must not reach back to this one from its own destructor.
    for (Scope* nested : _nested) nested->_outer = nullptr;
    if (_outer) std::erase(_outer->_nested, this);
}

Task Scope::after(Seconds delay, Action action) {
    return schedule<TimedCall>(*this, std::move(action), delay, false);
}

Task Scope::every(Seconds interval, Action action) {
    return schedule<TimedCall>(*this, std::move(action), interval, true);
}

Task Scope::eachFrame(Action action) {
    return schedule<FrameCall>(*this, std::move(action), *this);
}

Tween& Scope::tween(Node& target, Seconds duration) {
    Tween& tween = schedule<Tween>(*this, &target, duration);
    // Listed with both, the tween ends with whichever goes first. A node that tweens itself has
    // already adopted it in `schedule`.
    if (&target != this) target.adopt(tween);
    return tween;
}

Tween& Scope::animate(Seconds duration, std::function<void(double)> apply) {
    return schedule<Tween>(*this, nullptr, duration).onUpdate(std::move(apply));
}

Timeline& Scope::timeline() {
    return schedule<Timeline>(*this);
}

void Scope::cancel() {
    for (const auto& job : allJobs()) job->cancel();
}

void Scope::cancelPending() {
    for (const auto& job : allJobs()) {
        if (job->isPending()) job->cancel();
    }
}

void Scope::setPaused(bool paused) {
    for (const auto& job : allJobs()) job->setPaused(paused);
}

Task Scope::adopt(Job& job) {
    // Expired entries are swept only when the list is full: with 8 places taken and 5 expired, 3
    // stay and nothing needs to grow.
    if (_jobs.size() == _jobs.capacity()) {
        std::erase_if(_jobs, [](const auto& old) { return old.expired(); });
    }
    // The job must already be held by a `shared_ptr`; otherwise this reference is empty and the
    // scope could never end it.
    _jobs.push_back(job.weak_from_this());
    return job;
}

std::shared_ptr<Job> Scope::awaitCall() {
    auto awaited = std::make_shared<AwaitedCall>();
    adopt(*awaited);
    return awaited;
}

void Scope::collectJobs(std::vector<std::shared_ptr<Job>>& jobs) const {
    for (const auto& weak : _jobs) {
        if (auto job = weak.lock()) jobs.push_back(std::move(job));
    }
    for (const Scope* nested : _nested) nested->collectJobs(jobs);
}

// Cancelling a job frees what it captured, which may well hold scopes; so list first, then act.
std::vector<std::shared_ptr<Job>> Scope::allJobs() const {
    std::vector<std::shared_ptr<Job>> jobs;
    collectJobs(jobs);
    return jobs;
}

}  // namespace velko
