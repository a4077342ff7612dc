/*
 * Deals a level's target and splits it into pairs, one number for a ship and one for the cannon.
 */
#include "Sums.h"

namespace velko::galaxypals {
namespace {

constexpr int START_NUMBER = 10;
constexpr int TARGETS_PER_LEVEL = 5;

}  // namespace

Sums Sums::deal(int level, Random& random) {
    Sums sums{.target = START_NUMBER + TARGETS_PER_LEVEL * (level - 1) + random.below(TARGETS_PER_LEVEL)};
    sums.ships = random.shuffledIndices(sums.target + 1);
    for (const int candidate : sums.ships) sums.cannon.push_back(sums.target - candidate);
    // Cut only now, so that the cannon's numbers after the tenth match no ship.
    sums.ships.resize(NO_SHIPS);
    random.shuffle(sums.ships);
    return sums;
}

}  // namespace velko::galaxypals
