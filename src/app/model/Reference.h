#pragma once

#include <map>
#include <string>

namespace velko {

/// How a game is usually scored.
struct Reference {
    double mean = 0;
    double stddev = 0;
};

/// By game name.
using References = std::map<std::string, Reference>;

}  // namespace velko
