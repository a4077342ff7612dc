#include "activity/DrawCallWatch.h"

#include <algorithm>

#include "engine/Engine.h"

namespace velko {
namespace {

/// About one a second; a prime, so that it does not keep time with an animation.
constexpr int FRAMES_APART = 29;

}  // namespace

DrawCallWatch::DrawCallWatch(Driver& driver) {
    _hooked = driver.aroundEachFrame([this](const Action& logic) {
        logic();
        if (_frame++ % FRAMES_APART != 0) return;
        std::size_t calls = 0;
        for (const Pass& pass : _compositor.compose(engine().stage(), {}, engine().stageSize()))
            calls += pass.batches.size();
        _counts.push_back(static_cast<double>(calls));
    });
}

double DrawCallWatch::median() const {
    if (_counts.empty()) return 0;
    std::vector<double> counts = _counts;
    const auto middle = counts.begin() + static_cast<std::ptrdiff_t>(counts.size() / 2);
    std::ranges::nth_element(counts, middle);
    return *middle;
}

}  // namespace velko
