#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace velko::vudodozorivuv {

/// The ways in which a set of food comes at the giraffe.
enum class Pattern { sinusoidal, scatter, sawtooth, pulse };

inline constexpr std::array ALL_PATTERNS{Pattern::sinusoidal, Pattern::scatter, Pattern::sawtooth,
                                         Pattern::pulse};

/// Items in one set.
inline constexpr int NUM_SET = 20;

/// The heights of a set's items, about the middle height `middle` with the amplitude `amplitude`; y grows
/// downward. Only `scatter` draws chance.
std::vector<double> patternHeights(Pattern pattern, int middle, int amplitude, Random& random);

/// One item that is yet to come: which of the food pictures it shows, and at what height.
struct Food {
    int picture = 0;
    double y = 0;
};

/// Makes the food in sets of `NUM_SET`, each in one pattern. The patterns come in cycles of four that each
/// use every pattern once, in shuffled order; each set deals its pictures from a shuffled copy of them all,
/// taking a freshly shuffled one whenever that runs out.
class FoodStream {
public:
    /// `pictures` is how many food pictures there are; at least one.
    FoodStream(int pictures, int middle, int amplitude);

    std::vector<Food> nextSet(Random& random);
    /// The pattern of the last set made.
    Pattern lastPattern() const { return _lastPattern; }

private:
    int _pictures;
    int _middle;
    int _amplitude;
    std::vector<Pattern> _due;  ///< the rest of the current cycle, next last
    Pattern _lastPattern = Pattern::sinusoidal;
};

/// Two kinds of things that one question sets against each other: one picture of `odd`, two of `other`.
struct Pair {
    std::string odd;
    std::string other;

    bool operator==(const Pair&) const = default;
};

/// The questions' pairs of kinds: every kind with every kind after it, in shuffled order, dealt in turn over
/// and over. A pair may swap its kinds as it is dealt, and keeps them so for its later turns.
class Candidates {
public:
    /// Needs two kinds at least.
    Candidates(const std::vector<std::string>& types, Random& random);

    Pair next(Random& random);
    const std::vector<Pair>& pairs() const { return _pairs; }

private:
    std::vector<Pair> _pairs;
    std::size_t _front = 0;
};

}  // namespace velko::vudodozorivuv
