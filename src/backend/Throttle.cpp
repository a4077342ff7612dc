#include "backend/Throttle.h"

#include <algorithm>

namespace velko::backend {
namespace {

constexpr size_t MOST_NAMES = 100'000;

}  // namespace

std::chrono::seconds Throttle::heldFor(const std::string& name) {
    const auto record = _records.find(name);
    if (record == _records.end()) return {};
    return std::max(std::chrono::ceil<std::chrono::seconds>(record->second.freeAt - _now()),
                    std::chrono::seconds());
}

void Throttle::fail(const std::string& name) {
    const auto now = _now();
    Record& record = _records[name];
    if (now - record.last >= _policy.memory) record.failures = 0;
    record.last = now;
    const int beyond = ++record.failures - _policy.freeFailures;
    if (beyond > 0) {
        // Doubling stops at the limit long before it could overflow.
        const auto hold = _policy.firstHold * (int64_t{1} << std::min(beyond - 1, 30));
        record.freeAt = now + std::min(hold, _policy.longestHold);
    }
    if (_records.size() > MOST_NAMES) prune();
}

void Throttle::prune() {
    const auto now = _now();
    std::erase_if(_records, [&](const auto& entry) {
        return now - entry.second.last >= _policy.memory && now >= entry.second.freeAt;
    });
    // Failures spread so widely say little about any one name.
    if (_records.size() > MOST_NAMES) _records.clear();
}

}  // namespace velko::backend
