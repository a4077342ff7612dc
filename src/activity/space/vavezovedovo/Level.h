#pragma once

#include <vector>

#include "engine/Random.h"
#include "engine/assets/XmlNode.h"

namespace velko::vavezovedovo {

/// One level of the data file: how many animals wait on islands, how much higher than the first the islands
/// may stand, and how many fish leap between them and the cannon.
struct Level {
    static constexpr int MAX_TARGETS = 3;
    static constexpr int MAX_FISHES = 2;

    int targets = 1;
    /// 0: every island has its base height. n > 0: each gets its own extra height from 1 to n.
    int elevation = 0;
    int fishes = 0;
    /// The level as played: it sets the launch speed.
    int level = 1;

    /// In play order. Throws a `DataError` at a level that could not be laid out.
    static std::vector<Level> readAll(XmlNode data);
    /// The one to play as `number`, from 1: past the end, the last again, at its own speed.
    static Level numbered(const std::vector<Level>& levels, int number);
};

/// Where one island stands, and how many times its picture's height it is.
struct Island {
    double x = 0;
    int stretch = 1;
};

/// The islands of a level: each on its own pair of columns, so two stand at least two tiles apart.
std::vector<Island> layIslands(const Level& level, Random& random);

}  // namespace velko::vavezovedovo
