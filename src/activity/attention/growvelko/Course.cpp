#include "Course.h"

#include <array>

namespace velko::growvelko {
namespace {

constexpr std::array<int, LEVELS_DIFFICULTY> PILLAR_GAPS{256, 224, 192, 176, 160};
constexpr std::array<int, LEVELS_DIFFICULTY> SPACESHIP_VELOCITIES{5, 10, 14, 17, 20};
constexpr int DASHBOARD_HEIGHT = 64;
constexpr int GROUND_HEIGHT = 96;
/// The units of height that a pair shares out, at least one to each; each has one more of its own.
constexpr int SHARED_UNITS = 10;

}  // namespace

Course::Course(int level, int screenHeight, Random& random) : _difficulty((level - 1) % LEVELS_DIFFICULTY) {
    const int fixed = DASHBOARD_HEIGHT + PILLAR_GAPS.at(_difficulty) + 2 * CAP_HEIGHT + GROUND_HEIGHT / 2;
    const int unit = (screenHeight - fixed) / SHARED_UNITS;
    const auto heightOf = [unit](int units) { return (units + 1) * unit + CAP_HEIGHT; };

    std::vector<Opening> openings;
    for (int upper = 1; upper < SHARED_UNITS; ++upper) {
        openings.push_back(
            {DASHBOARD_HEIGHT + heightOf(upper), screenHeight - heightOf(SHARED_UNITS - upper)});
    }
    _openings = Ring{random.shuffled(openings)};
}

int Course::velocity() const {
    return SPACESHIP_VELOCITIES.at(_difficulty);
}

}  // namespace velko::growvelko
