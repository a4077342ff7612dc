#pragma once

#include <vector>

#include "engine/Random.h"

namespace velko::bunnyhop2 {

/// The middle is only the frog's place on the ground.
enum class Side { left = -1, middle = 0, right = 1 };

constexpr Side opposite(Side side) {
    return static_cast<Side>(-static_cast<int>(side));
}

/// What a row's main island holds. Beside food or a pumpkin there is a second, plain island.
enum class Tile { simple = 1, food, pumpkin };

/// One row of islands.
struct MapEntry {
    Side side;  ///< of its main island
    Tile tile;

    bool isSafe(Side landing) const {
        return tile == Tile::food || (landing == side) == (tile == Tile::simple);
    }
    bool operator==(const MapEntry&) const = default;
};

/// One round of the endless climb: five maps in a random order.
std::vector<MapEntry> makeMap(Random& random);
/// The same behind the rows on which the tutorial plays.
std::vector<MapEntry> makeDemoMap(Random& random);

}  // namespace velko::bunnyhop2
