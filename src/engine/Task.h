#pragma once

#include <functional>
#include <memory>

namespace velko {

using Action = std::function<void()>;

/// Anything that a `Scope` owns: a delayed call, a tween, a listener, an awaited reply.
class Job : public std::enable_shared_from_this<Job> {
public:
    virtual ~Job() = default;

    bool active() const { return _active; }
    void cancel();

    /// Whether it waits for a moment or a reply, as against standing by for events or frames.
    virtual bool isPending() const { return true; }
    virtual void setPaused(bool /*paused*/) {}

protected:
    /// Lets go of the callbacks, and so of whatever they captured.
    virtual void release() = 0;

private:
    bool _active = true;
};

/// A handle on something scheduled, for ending it ahead of its owner. Dropping the handle changes nothing.
class Task {
public:
    Task() = default;
    Task(Job& job) : _job(job.weak_from_this()) {}

    /// False once it has run to its end or was cancelled.
    bool active() const;
    void cancel();
    void setPaused(bool paused);

private:
    std::weak_ptr<Job> _job;
};

}  // namespace velko
