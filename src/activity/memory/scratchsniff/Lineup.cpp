/*
 * Deals the bears so that each clue has one answer: two parts are drawn for the clues and their
 * colours are kept from every other bear, while the third part is coloured freely. The clues are
 * then read back from the bears that carry them.
 */
#include "Lineup.h"

#include <algorithm>

namespace velko::scratchsniff {
namespace {

/// A colour other than `taken`.
int otherThan(int taken, Random& random) {
    // The step is at least 1 and less than the number of colours, so it never comes back to
    // `taken`: from 2, a step of 2 gives 1.
    const int step = random.between(1, std::ssize(COLORS) - 1);
    return (taken + step) % std::ssize(COLORS);
}

}  // namespace

Lineup::Lineup(int bears, Random& random) : _bears(std::max(bears, 2)) {
    std::vector<int> parts{0, 1, 2};
    const int first = parts[random.below(parts.size())];
    std::erase(parts, first);
    const int second = parts[random.below(parts.size())];
    std::erase(parts, second);
    const int free = parts.front();

    // The second bear answers the first clue and the first bear the second; on a clue's part every other
    // bear wears another colour.
    const int firstColor = random.below(COLORS.size());
    const int secondColor = random.below(COLORS.size());
    for (int i = 0; i < std::ssize(_bears); ++i) {
        Bear& bear = _bears[i];
        bear.colors[first] = i == 1 ? firstColor : otherThan(firstColor, random);
        bear.colors[second] = i == 0 ? secondColor : otherThan(secondColor, random);
        bear.colors[free] = random.below(COLORS.size());
    }
    _bears[1].clue = static_cast<Part>(first);
    _bears[0].clue = static_cast<Part>(second);
    // Shuffled last, because the code above knows the clue bears by indices 0 and 1.
    random.shuffle(_bears);
}

std::vector<Clue> Lineup::clues() const {
    std::vector<Clue> clues;
    for (const Bear& bear : _bears) {
        if (bear.clue) clues.push_back({*bear.clue, bear.colorOf(*bear.clue)});
    }
    return clues;
}

int Lineup::countMatching(const Clue& clue) const {
    return std::ranges::count_if(_bears,
                                 [&clue](const Bear& bear) { return bear.colorOf(clue.part) == clue.color; });
}

}  // namespace velko::scratchsniff
