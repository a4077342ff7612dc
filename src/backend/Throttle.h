#pragma once

#include <chrono>
#include <map>
#include <string>

#include "backend/Options.h"

namespace velko::backend {

/// Slows guessing down. After a few failures under one name, each further failure holds the name for twice as
/// long as the one before, up to a limit. Nothing waits: while a name is held, its requests are turned away
/// at once, and are not even looked at.
class Throttle {
public:
    struct Policy {
        int freeFailures;
        std::chrono::seconds firstHold;
        std::chrono::seconds longestHold;
        /// A name without a failure for this long starts afresh.
        std::chrono::seconds memory;
    };

    Throttle(Policy policy, Clock now) : _policy(policy), _now(std::move(now)) {}

    /// Zero while the name is free.
    std::chrono::seconds heldFor(const std::string& name);
    void fail(const std::string& name);
    void forget(const std::string& name) { _records.erase(name); }

private:
    struct Record {
        int failures = 0;
        std::chrono::system_clock::time_point last;
        std::chrono::system_clock::time_point freeAt;
    };

    /// Drops what has been forgotten, so that guesses under ever new names cannot fill the memory, and then,
    /// while there are still too many names, the free ones with the fewest failures, the oldest first.
    void prune();

    Policy _policy;
    Clock _now;
    std::map<std::string, Record> _records;
};

}  // namespace velko::backend
