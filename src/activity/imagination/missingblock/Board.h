#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko::missingblock {

/// A photo is seen as this many squares across and down, numbered row by row.
inline constexpr int ROWS = 4;
inline constexpr int COLS = 4;
inline constexpr int NO_CELLS = ROWS * COLS;
inline constexpr double IMAGE_SIZE = 600;
inline constexpr double BLOCK_SIZE = IMAGE_SIZE / COLS;
/// Candidates for each cover.
inline constexpr int MULTIPLES = 2;
inline constexpr int MAX_LEVELS = 5;

inline Cell cellOf(int cell) {
    return {cell % COLS, cell / COLS};
}

/// Walks from the last element down, swapping each with one at a rounded random index up to its own, so that
/// an element may stay where it was.
template <class Items>
void shuffleRounded(Items& items, Random& random) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
        std::swap(items[i], items[static_cast<int>(std::floor(random.uniform() * i + 0.5))]);
    }
}

/// Which squares of a photo one board covers, and which stand beside it as candidates.
struct Deal {
    /// Cells, in the order in which the covers must be filled.
    std::vector<int> covered;
    /// Cells, by candidate slot: the covered ones and as many others, mixed.
    std::vector<int> candidates;
};

/// Deals the squares of board after board. Each level has its own mixed list of the cells, which its boards
/// go through in turn, so that a board played again covers other squares.
class Dealer {
public:
    explicit Dealer(Random& random);

    /// Level 1 to `MAX_LEVELS` covers that many squares.
    Deal next(int level, Random& random);

private:
    std::array<Ring<int>, MAX_LEVELS> _ordersList;
};

}  // namespace velko::missingblock
