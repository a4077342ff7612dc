#pragma once

#include <vector>

#include "engine/Random.h"

namespace velko::galaxypals {

inline constexpr int NO_SHIPS = 10;

/// The numbers of one level. Each of the cannon's first ten makes the target with exactly one ship's.
struct Sums {
    int target = 0;
    /// From left to right.
    std::vector<int> ships;
    /// In the order shown.
    std::vector<int> cannon;

    static Sums deal(int level, Random& random);
};

}  // namespace velko::galaxypals
