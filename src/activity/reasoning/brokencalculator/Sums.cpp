/*
 * Chooses the digits and targets of each level and adds up what the player types. `Targets::next`
 * takes four digits from the ring and hands them to `drawTargets`, going on to further digits when
 * no full set comes of them. `Entry` works apart from this, on two numbers kept as strings of
 * digits.
 */
#include "Sums.h"

#include <algorithm>
#include <numeric>

namespace velko::brokencalculator {
namespace {

constexpr int PER_PATTERN = 2;
constexpr int NO_PATTERNS = 5;
constexpr int LARGEST_SMALL_DIGIT = 4;

std::vector<int> allDigits() {
    std::vector<int> digits(10);
    std::iota(digits.begin(), digits.end(), 0);
    return digits;
}

}  // namespace

Targets::Targets(Random& random) : _sourcePool(random.shuffled(allDigits())) {}

std::array<int, NO_DIGITS> Targets::takeDigits() {
    std::array<int, NO_DIGITS> digits{};
    int chosen = 0;
    // Digits of the wrong half are passed over and spent: from 7, 1, 8, 3, 5, 9 the small pass
    // takes 1 and 3, and the large one goes on with 5 and 9.
    const auto choose = [&](bool small) {
        for (const int goal = chosen + 2; chosen < goal;) {
            const int digit = _sourcePool.next();
            if ((digit <= LARGEST_SMALL_DIGIT) == small) digits[chosen++] = digit;
        }
    };
    choose(true);
    choose(false);
    return digits;
}

LevelPlan Targets::next(Random& random) {
    for (;;) {
        const std::array<int, NO_DIGITS> digits = takeDigits();
        if (auto targets = drawTargets(digits, random)) return {digits, std::move(*targets)};
    }
}

std::optional<std::vector<int>> drawTargets(const std::array<int, NO_DIGITS>& digits, Random& random) {
    std::vector<int> doubleDigits;
    for (const int tens : digits) {
        for (const int ones : digits) doubleDigits.push_back(10 * tens + ones);
    }
    Ring<int> singleDigits({digits.begin(), digits.end()});
    const int minDigit = *std::ranges::min_element(digits);
    const auto twoDigits = [&] { return random.pick(doubleDigits); };
    const auto nextDigit = [&] { return singleDigits.next(); };
    const auto anyDigit = [&] { return random.pick(digits); };
    const auto attempt = [&](int pattern) {
        switch (pattern) {
            case 0: return twoDigits() + nextDigit();
            case 1: {
                const int sum = twoDigits() + nextDigit();
                return sum + nextDigit();
            }
            case 2: return twoDigits() + twoDigits();
            case 3: {
                const int sum = twoDigits() + twoDigits();
                return sum + nextDigit();
            }
            default: {
                const int sum = anyDigit() + anyDigit();
                return sum + anyDigit();
            }
        }
    };

    std::vector<int> targets;
    for (int pattern = 0; pattern < NO_PATTERNS; ++pattern) {
        // The tries count afresh for each pattern and include the successful ones.
        for (int found = 0, tries = 0; found < PER_PATTERN; ++tries) {
            if (tries == Targets::MAX_ATTEMPTS) return std::nullopt;
            const int sum = attempt(pattern);
            // With the digits 1, 3, 5 and 8, 85 + 15 = 100 is kept and 88 + 15 = 103 refused. The
            // lower bound refuses 0 when 0 is among the digits.
            if (sum <= minDigit || sum > END_NUMBER || std::ranges::find(targets, sum) != targets.end())
                continue;
            targets.push_back(sum);
            ++found;
        }
    }
    // Until here the targets stand grouped by pattern.
    random.shuffle(targets);
    return targets;
}

std::string Entry::digit(int digit) {
    std::string& operand = _adding ? _operand2 : _operand1;
    if (operand.size() < 2) operand += static_cast<char>('0' + digit);
    return operand;
}

// Typing 18 + 5 + makes "23" the first number and empties the second, so 8 and then `run` give 31.
// The first "+" has nothing to add up yet and returns no sum.
std::optional<std::string> Entry::add() {
    std::optional<std::string> sum;
    if (_adding) {
        _operand1 = std::to_string(valueOf(_operand1) + valueOf(_operand2));
        _operand2.clear();
        sum = _operand1;
    }
    _adding = true;
    return sum;
}

int Entry::run() {
    const int result = valueOf(_operand1) + valueOf(_operand2);
    clear();
    return result;
}

void Entry::clear() {
    _operand1.clear();
    _operand2.clear();
    _adding = false;
}

}  // namespace velko::brokencalculator
