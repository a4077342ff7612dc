/*
 * Shares numbered pieces of work between the calling thread and helpers, which draw on one
 * allowance for the whole process. The caller works too, so a nested call gets on even when no
 * thread is spare.
 */
#include "bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <thread>
#include <vector>

namespace velko::bake {
namespace {

int allowedThreads() {
    const char* level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL");
    const int asked = level ? std::atoi(level) : 0;
    return asked > 0 ? asked : static_cast<int>(std::thread::hardware_concurrency());
}

// One less than allowed, because the calling thread works as well. If the core count is unknown it
// is 0, and no helpers start.
std::atomic<int> spareThreads = allowedThreads() - 1;

bool claimThread() {
    // Of two threads that compete for the last place, one sees 1 and gets it; the other sees 0 and
    // restores the count.
    if (spareThreads-- > 0) return true;
    ++spareThreads;
    return false;
}

}  // namespace

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // One slot for each index, so threads store failures without a lock and the lowest index is
    // rethrown.
    std::vector<std::exception_ptr> failures(count);
    const auto workOnNext = [&] {
        const std::size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> helpers;
    do {
        // Tried again before each piece, to pick up threads freed meanwhile. The last piece is
        // left to this thread.
        while (next + 1 < count && claimThread()) {
            helpers.emplace_back([&] {
                while (workOnNext()) continue;
                ++spareThreads;
            });
        }
    } while (workOnNext());
    ++spareThreads;  // This thread only waits now, so another may work in its place.
    helpers.clear();
    --spareThreads;

    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace velko::bake
