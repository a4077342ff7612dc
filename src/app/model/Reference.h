#pragma once

#include <cmath>
#include <map>
#include <string>

namespace velko {

/// How a game is usually scored.
struct Reference {
    double mean = 0;
    double stddev = 0;

    /// How many deviations a score lies above the mean, to hundredths; without a deviation, 0 or infinite.
    double zOf(double score) const {
        return score == mean ? 0 : std::floor((score - mean) * 100 / stddev + 0.5) / 100;
    }
};

/// By game name.
using References = std::map<std::string, Reference>;

}  // namespace velko
