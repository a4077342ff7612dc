#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Task.h"
#include "engine/Time.h"

namespace velko {

/// A job that the scheduler runs at due times, in every frame, or both.
class ScheduledJob : public Job {
public:
    void setPaused(bool paused) override;

protected:
    friend class Scheduler;

    /// Asks for one call of `onDue`; a job that asks for none is never due.
    void setDue(Seconds time);
    Seconds due() const { return _due; }

    virtual void onDue() {}
    /// In every frame once the due jobs have run: show the state at the frame's time.
    virtual void interpolate() {}
    /// In every frame, last.
    virtual void onFrame() {}
    /// The scheduler's time, which stands still for a paused job.
    Seconds now() const;

private:
    Seconds _due = Seconds::max();
    std::uint64_t _order = 0;
    std::optional<Seconds> _pausedAt;
};

/// The engine's virtual clock and all that waits on it. Reached through a `Scope`, never directly.
class Scheduler {
public:
    /// Nothing takes less, so a call that schedules itself cannot hold up a frame.
    static constexpr Seconds SHORTEST_WAIT = 1ms;

    ~Scheduler() { cancelAll(); }

    /// The frame's time; during a timed callback, that callback's due time.
    Seconds now() const { return _now; }
    std::int64_t frame() const { return _frame; }

    template <class T>
    T& add(std::shared_ptr<T> job) {
        _jobs.push_back(job);
        return *job;
    }

    void step();
    void cancelAll();

private:
    friend class ScheduledJob;

    ScheduledJob* firstDue(Seconds until) const;
    void forEachRunning(void (ScheduledJob::*call)());

    std::vector<std::shared_ptr<ScheduledJob>> _jobs;
    std::int64_t _frame = 0;
    std::uint64_t _nextOrder = 0;
    Seconds _now{};
};

}  // namespace velko
