#include "engine/Random.h"

#include <numeric>

namespace velko {

// SplitMix64: the standard distributions may differ from one library to the next, and runs must replay.
double Random::uniform() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

std::vector<int> Random::shuffledIndices(int count) {
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    return shuffled(std::move(indices));
}

}  // namespace velko
