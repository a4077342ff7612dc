/*
 * Advances a virtual clock one frame per step and runs the jobs waiting on it. A step first calls
 * due jobs in time order, with the clock set to their due times, then lets running jobs
 * interpolate and act at the frame's time, and last drops inactive ones.
 */
#include "engine/motion/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/Ambient.h"

namespace velko {
namespace {

/// Times this close are the same moment: 0.1 s three times over must not miss the frame of 0.3 s.
constexpr Seconds ROUNDING = 1us;

}  // namespace

void ScheduledJob::setPaused(bool paused) {
    if (paused && !_pausedAt) {
        _pausedAt = engineTime();
    } else if (!paused && _pausedAt) {
        // Shifts the due time by the length of the pause: due at 5 s and paused from 3 s to 10 s,
        // it runs at 12 s.
        _due += engineTime() - *std::exchange(_pausedAt, std::nullopt);
    }
}

void ScheduledJob::setDue(Seconds time) {
    _due = time;
    // A fresh number on every call makes the earlier request win a tie in firstDue.
    _order = engineScheduler()._nextOrder++;
}

Seconds ScheduledJob::now() const {
    return _pausedAt.value_or(engineTime());
}

void Scheduler::step() {
    const Seconds frameTime = static_cast<double>(++_frame) * FRAME_TIME;
    while (ScheduledJob* job = firstDue(frameTime + ROUNDING)) {
        // The due time is cleared before the call, so onDue can ask for another and stays undue if
        // it does not.
        _now = std::max(_now, std::exchange(job->_due, Seconds::max()));
        job->onDue();
    }
    _now = frameTime;
    forEachRunning(&ScheduledJob::interpolate);
    forEachRunning(&ScheduledJob::onFrame);
    std::erase_if(_jobs, [](const auto& job) { return !job->active(); });
}

void Scheduler::cancelAll() {
    for (const auto& job : std::exchange(_jobs, {})) job->cancel();
}

ScheduledJob* Scheduler::firstDue(Seconds until) const {
    ScheduledJob* first = nullptr;
    for (const auto& job : _jobs) {
        if (job->_due > until || !job->active() || job->_pausedAt) continue;
        const bool tied = first && std::chrono::abs(job->_due - first->_due) < ROUNDING;
        if (!first || (tied ? job->_order < first->_order : job->_due < first->_due)) first = job.get();
    }
    return first;
}

// By index, since the calls add jobs; those wait for the next frame.
void Scheduler::forEachRunning(void (ScheduledJob::*call)()) {
    for (std::size_t i = 0, count = _jobs.size(); i < count; ++i) {
        ScheduledJob& job = *_jobs[i];
        if (job.active() && !job._pausedAt) (job.*call)();
    }
}

}  // namespace velko
