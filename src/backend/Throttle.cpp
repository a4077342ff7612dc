#include "backend/Throttle.h"

#include <algorithm>
#include <vector>

namespace velko::backend {
namespace {

constexpr size_t MOST_NAMES = 100'000;
/// What a prune keeps of the names, so that it runs once in many failures.
constexpr size_t NAMES_KEPT = MOST_NAMES * 3 / 4;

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
    if (_records.size() <= MOST_NAMES) return;
    // Failures spread over ever new names: of the names that are free, those with the fewest failures go
    // first, and of those the ones that failed longest ago, so that what a guesser has earned outlasts a
    // flood of single failures at fresh names. A held name is never dropped, so that no flood frees it.
    using Rank = std::pair<int, std::chrono::system_clock::time_point>;
    std::vector<std::pair<Rank, const std::string*>> free;
    for (const auto& [name, record] : _records) {
        if (now >= record.freeAt) free.emplace_back(Rank{record.failures, record.last}, &name);
    }
    const size_t dropped = std::min(free.size(), _records.size() - NAMES_KEPT);
    std::ranges::nth_element(free, free.begin() + static_cast<std::ptrdiff_t>(dropped));
    std::vector<std::string> names;
    for (size_t i = 0; i < dropped; ++i) names.push_back(*free[i].second);
    for (const std::string& name : names) _records.erase(name);
}

}  // namespace velko::backend
