#pragma once

#include <vector>

#include "engine/Random.h"

namespace velko::bunnyhop {

/// What a column of the row holds.
enum class Tile { gap, simple, food, fire };

constexpr bool isDeadly(Tile tile) {
    return tile == Tile::gap || tile == Tile::fire;
}

/// One round of the endless row: the lead-in on which the tutorial plays, then six patterns in a random
/// order. No deadly column follows another, even from the end round to the start.
std::vector<Tile> makePillarSource(Random& random);

}  // namespace velko::bunnyhop
