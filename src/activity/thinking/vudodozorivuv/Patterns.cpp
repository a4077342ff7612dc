/*
 * Turns chance into two endless supplies for the play: food items with a picture and a height, and
 * pairs of kinds for the questions. FoodStream takes the next pattern of its cycle, has
 * patternHeights() lay out one set, and deals a picture to each height. Candidates builds its
 * pairs once and then walks round them. Neither holds a source of chance; the caller passes one
 * in.
 */
#include "Patterns.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/DataError.h"

namespace velko::vudodozorivuv {
namespace {

/// In a set of `NUM_SET`: how many the saw climbs, and how many make one group of the pulse.
constexpr int HALF_SET = NUM_SET / 2;
constexpr int PULSE_GROUP = 5;

// Items 0 to 4 lie low, 5 to 9 in the middle, 10 to 14 high and 15 to 19 in the middle again.
double pulseHeight(int item, int middle, int amplitude) {
    switch (item / PULSE_GROUP) {
        case 0: return middle + amplitude;
        case 2: return middle - amplitude;
        default: return middle;
    }
}

}  // namespace

std::vector<double> patternHeights(Pattern pattern, int middle, int amplitude, Random& random) {
    const double c = middle;
    const double a = amplitude;
    // With an amplitude of 200 the saw moves 40 an item, so its first half runs from middle - 200
    // to middle + 160.
    const double step = 2 * a / HALF_SET;
    std::vector<double> heights;
    for (int i = 0; i < NUM_SET; ++i) {
        switch (pattern) {
            case Pattern::sinusoidal:
                // Two full waves to a set, ten items each.
                heights.push_back(c + a * std::sin(4 * std::numbers::pi * i / NUM_SET));
                break;
            case Pattern::scatter: {
                const bool below = random.uniform() > 0.5;
                const double offset = std::floor(random.uniform() * a);
                heights.push_back(below ? c + offset : c - offset);
                break;
            }
            case Pattern::sawtooth:
                // The second half starts from three amplitudes, whatever the middle: as it always has.
                heights.push_back(i < HALF_SET ? c - a + step * i : 3 * a - step * (i - HALF_SET));
                break;
            case Pattern::pulse: heights.push_back(pulseHeight(i, middle, amplitude)); break;
        }
    }
    return heights;
}

FoodStream::FoodStream(int pictures, int middle, int amplitude)
    : _pictures(pictures), _middle(middle), _amplitude(amplitude) {
    // Without pictures the deck in nextSet() would stay empty, and there would be nothing to take
    // from its end.
    if (pictures < 1) throw DataError("the game has no food pictures");
}

std::vector<Food> FoodStream::nextSet(Random& random) {
    if (_due.empty()) {
        _due = random.shuffled(std::vector(ALL_PATTERNS.begin(), ALL_PATTERNS.end()));
        // Reversed because pop_back() takes from the end, which deals the patterns in their
        // shuffled order.
        std::ranges::reverse(_due);
    }
    _lastPattern = _due.back();
    _due.pop_back();

    std::vector<int> deck;
    std::vector<Food> set;
    for (const double y : patternHeights(_lastPattern, _middle, _amplitude, random)) {
        // With 8 pictures a set of 20 uses up two decks and 4 cards of a third, whose rest is
        // dropped with the set.
        if (deck.empty()) {
            deck = random.shuffledIndices(_pictures);
            std::ranges::reverse(deck);
        }
        set.push_back({.picture = deck.back(), .y = y});
        deck.pop_back();
    }
    return set;
}

Candidates::Candidates(const std::vector<std::string>& types, Random& random) {
    // One kind alone makes no pair, and next() would then take a remainder by zero.
    if (types.size() < 2) throw DataError("the questions need two kinds of things at least");
    for (std::size_t first = 0; first < types.size(); ++first) {
        for (std::size_t second = first + 1; second < types.size(); ++second) {
            _pairs.push_back({.odd = types[first], .other = types[second]});
        }
    }
    random.shuffle(_pairs);
}

Pair Candidates::next(Random& random) {
    Pair& pair = _pairs[_front];
    _front = (_front + 1) % _pairs.size();
    if (random.uniform() > 0.5) std::swap(pair.odd, pair.other);
    return pair;
}

}  // namespace velko::vudodozorivuv
