/*
 * Draws a random repeating pattern, then shuffles the dial's positions until the first three make
 * an acceptable set to hide.
 */
#include "Pattern.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace velko::watchmaster {
namespace {

constexpr int LONG_LEVEL = 5;

int lengthOf(int level, Random& random) {
    if (level == LONG_LEVEL) return 6;
    return random.uniform() > 0.5 ? 4 : 3;
}

// Compares places within the pattern. With a length of 3, positions 0, 3 and 6 all fall on place 0
// and are refused, while 0, 3 and 7 pass. With 6, even 1 and 7 may not meet.
bool acceptable(const std::vector<int>& order, int length) {
    const int a = order[0] % length;
    const int b = order[1] % length;
    const int c = order[2] % length;
    if (length == 6) return a != b && b != c && a != c;
    return !(a == b && b == c);
}

}  // namespace

Pattern::Pattern(int level, int symbols, Random& random) : _colors(level == 1 ? 1 : NO_COLORS) {
    if (symbols < NO_HIDDEN) throw std::invalid_argument("a clock needs at least three symbols");
    const int length = lengthOf(level, random);

    std::vector<int> names(symbols);
    std::iota(names.begin(), names.end(), 0);
    // Four symbols cannot fill a pattern of six, so the list is doubled to eight and a symbol may
    // occur twice.
    if (length > symbols) names.insert(names.end(), names.begin(), names.end());
    random.shuffle(names);

    std::vector<int> colors(length, 0);
    if (_colors > 1) {
        std::vector<int> pool;
        // The pool holds each colour length - 1 times, so drawing `length` of them always brings
        // both: three from {0, 1, 0, 1} cannot be all alike.
        for (int pair = 0; pair < length - 1; ++pair) pool.insert(pool.end(), {0, 1});
        random.shuffle(pool);
        std::copy_n(pool.begin(), length, colors.begin());
    }
    for (int i = 0; i < length; ++i) _pattern.push_back({names[i], colors[i]});

    std::vector<int> order(NO_INDEX);
    std::iota(order.begin(), order.end(), 0);
    do {
        random.shuffle(order);
    } while (!acceptable(order, length));
    std::copy_n(order.begin(), NO_HIDDEN, _hidden.begin());
}

bool Pattern::isHidden(int position) const {
    return std::ranges::find(_hidden, position) != _hidden.end();
}

}  // namespace velko::watchmaster
