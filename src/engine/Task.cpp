/*
 * Ends a job at most once, and lets a handle act only while its job still exists.
 */
#include "engine/Task.h"

#include <utility>

namespace velko {

void Job::cancel() {
    // The flag falls before `release`, so a cancel that this sets off does nothing.
    if (std::exchange(_active, false)) release();
}

bool Task::active() const {
    const auto job = _job.lock();
    return job && job->active();
}

void Task::cancel() {
    if (const auto job = _job.lock()) job->cancel();
}

void Task::setPaused(bool paused) {
    if (const auto job = _job.lock()) job->setPaused(paused);
}

}  // namespace velko
