/*
 * Draws a code from ten shuffled digits and judges typed digits against it one at a time.
 */
#include "Code.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace velko::pincracker {

Code::Code(Random& random) {
    std::vector<int> digits(10);
    std::iota(digits.begin(), digits.end(), 0);
    random.shuffle(digits);
    std::copy_n(digits.begin(), NO_DIGITS, _digits.begin());
}

Judgement Code::judge(int digit, int position) const {
    if (_digits.at(position) == digit) return Judgement::correct;
    // The exact match is ruled out above, so a hit stands elsewhere.
    if (std::ranges::find(_digits, digit) != _digits.end()) return Judgement::present;
    return Judgement::absent;
}

}  // namespace velko::pincracker
