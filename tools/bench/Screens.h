#pragma once

#include <string>
#include <vector>

#include "bench/Figures.h"

namespace velko::bench {

/// "home", "all-games", "album" and the class names of the games.
std::vector<std::string> screenNames();

/// Starts the application, opens a screen and uses it. Peak memory counts from the start of the process.
Figures measure(const std::string& screen);

/// By how many megabytes memory grows over a hundred launches of a game and returns from it.
double memoryGrowthMb(const std::string& game);

}  // namespace velko::bench
