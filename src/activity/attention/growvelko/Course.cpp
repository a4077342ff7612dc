#include "Course.h"

#include <array>
#include <cmath>

#include "activity/common/Areas.h"

namespace velko::growvelko {
namespace {

constexpr std::array<int, LEVELS_DIFFICULTY> PILLAR_GAPS{256, 224, 192, 176, 160};
constexpr std::array<int, LEVELS_DIFFICULTY> SPACESHIP_VELOCITIES{5, 10, 14, 17, 20};
/// The screen height for which the openings are sized.
constexpr int DESIGN_HEIGHT = 720;
constexpr int GROUND_HEIGHT = 96;
/// The units of height that a pair shares out, at least one to each; each has one more of its own.
constexpr int SHARED_UNITS = 10;

}  // namespace

Course::Course(int level, int screenHeight, Random& random) : _difficulty((level - 1) % LEVELS_DIFFICULTY) {
    // The openings are as wide as on the design screen at every height; a taller screen gives its extra
    // height to the pillars, shared out in the same units, so that a child has as many frames to let go in.
    constexpr int ends = DASHBOARD_ROW + 2 * CAP_HEIGHT;
    const int fixed = ends + PILLAR_GAPS.at(_difficulty) + GROUND_HEIGHT / 2;
    const int unit = (DESIGN_HEIGHT - fixed) / SHARED_UNITS;
    const int width = DESIGN_HEIGHT - ends - (SHARED_UNITS + 2) * unit;
    const double step = double(screenHeight - ends - width) / (SHARED_UNITS + 2);

    std::vector<Opening> openings;
    for (int upper = 1; upper < SHARED_UNITS; ++upper) {
        const int top = DASHBOARD_ROW + CAP_HEIGHT + int(std::lround((upper + 1) * step));
        openings.push_back({top, top + width});
    }
    _openings = Ring{random.shuffled(openings)};
}

int Course::velocity() const {
    return SPACESHIP_VELOCITIES.at(_difficulty);
}

}  // namespace velko::growvelko
