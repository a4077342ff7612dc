/*
 * Builds the rows of a number pyramid from the top down and handles the keypad entry that answers
 * one. A floor is derived from the one above it, so the sums hold by construction. An entry is a
 * plain string: one function edits it key by key, another compares it with the answer.
 */
#include "Sums.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace velko::numberpyramid {
namespace {

constexpr std::array DIGIT_KEYS{"zero", "one", "two",   "three", "four",
                                "five", "six", "seven", "eight", "nine"};

}  // namespace

int drawValue(Random& random) {
    const int size = random.below(MAX_DRAW) + 1;
    return random.uniform() > 0.5 ? -size : size;
}

std::vector<int> floorBeneath(const std::vector<int>& above, Random& random) {
    std::vector<int> values{drawValue(random)};
    // What the left neighbour leaves of the sum comes next: 5, 3 above and a drawn 2 give 2, 3, 0.
    for (const int sum : above) values.push_back(sum - values.back());
    return values;
}

std::optional<std::string> typed(std::string_view entry, std::string_view key) {
    std::string result(entry);
    if (const auto digit = std::ranges::find(DIGIT_KEYS, key); digit != DIGIT_KEYS.end()) {
        result += static_cast<char>('0' + (digit - DIGIT_KEYS.begin()));
    } else if (key == "backspace") {
        if (!result.empty()) result.pop_back();
    } else if (key == "minus") {
        // A second minus is refused, while a minus after digits, like an unknown key, leaves the
        // entry as it was.
        if (result == "-") return std::nullopt;
        if (result.empty()) result = "-";
    }
    return result;
}

bool reads(std::string_view entry, int answer) {
    const bool negative = entry.starts_with('-');
    const std::string_view digits = entry.substr(negative ? 1 : 0);
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // Leading zeros count for nothing, and a minus sign before the digits of 0 leaves it 0.
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return false;
    // Compared as `long long`, so 4294967301 is not cut down to 5.
    return (negative ? -value : value) == answer;
}

}  // namespace velko::numberpyramid
