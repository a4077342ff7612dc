#pragma once

#include <array>

#include "engine/Random.h"

namespace velko::vizad {

inline constexpr int NUM_EXAMPLES = 4;
inline constexpr int MIN_TARGET = 5;
inline constexpr int MAX_TARGET = 20;

/// A basket's number and the counts on the four trays, in slot order. At least two trays add up to it.
struct Problem {
    int target = 0;
    std::array<int, NUM_EXAMPLES> values{};

    bool isRight(int first, int second) const { return values.at(first) + values.at(second) == target; }
    /// The first pair of slots that adds up to the target.
    std::array<int, 2> answer() const;
};

/// Four distinct counts from 1 to `target` - 1: a pair of unequal counts that adds up to it, and two more.
Problem dealProblem(int target, Random& random);

/// The targets 5 to 20 in one shuffled order, which comes round again after every sixteen problems.
class Problems {
public:
    explicit Problems(Random& random);

    Problem next(Random& random) { return dealProblem(_targets.next(), random); }

private:
    Ring<int> _targets;
};

}  // namespace velko::vizad
