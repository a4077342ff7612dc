#pragma once

#include <chrono>

#include "engine/Time.h"

namespace velko::host {

/// Tells how many fixed steps of logic are due by the real clock.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Time that is lost beyond this many steps is not made up for.
    static constexpr int MAX_STEPS = 4;

    explicit FramePacer(Clock::time_point start = {}) : _nextDue(start) {}

    int takeDueSteps(Clock::time_point now) {
        if (now < _nextDue) return 0;
        const auto due = (now - _nextDue) / STEP + 1;
        _nextDue += due * STEP;
        return due < MAX_STEPS ? static_cast<int>(due) : MAX_STEPS;
    }
    Clock::time_point nextDue() const { return _nextDue; }

private:
    static constexpr auto STEP = std::chrono::duration_cast<Clock::duration>(FRAME_TIME);

    Clock::time_point _nextDue;
};

}  // namespace velko::host
