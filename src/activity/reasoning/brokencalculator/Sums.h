#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace velko::brokencalculator {

/// The largest target.
inline constexpr int END_NUMBER = 100;
inline constexpr int NO_TARGETS = 10;
inline constexpr int NO_DIGITS = 4;

/// A level's working digit keys, two of 0 to 4 and then two of 5 to 9, and the ten different targets that
/// they can make, in the order in which the bombs drop.
struct LevelPlan {
    std::array<int, NO_DIGITS> digits{};
    std::vector<int> targets;
};

/// Deals the levels their digits along one shuffled ring of 0 to 9, so that each level goes on where the
/// last one stopped, and draws each level's targets from the sums that those digits can type.
class Targets {
public:
    explicit Targets(Random& random);

    LevelPlan next(Random& random);

    /// Tries before a level gives up on its digits and takes the next ones on the ring.
    static constexpr int MAX_ATTEMPTS = 1000;

private:
    std::array<int, NO_DIGITS> takeDigits();

    Ring<int> _sourcePool;
};

/// The ten targets of one set of digits: two from each of five patterns of sums, shuffled; none when the
/// patterns run out of new sums within `Targets::MAX_ATTEMPTS` tries.
std::optional<std::vector<int>> drawTargets(const std::array<int, NO_DIGITS>& digits, Random& random);

/// What the calculator's working keys have typed: a first number, which may grow into a running sum, and
/// after "+" a second of at most two digits.
class Entry {
public:
    /// A third digit of a number is ignored. Returns what the display shows.
    std::string digit(int digit);
    /// After an earlier "+", adds the two numbers up into the first and returns the sum to show.
    std::optional<std::string> add();
    /// The sum so far, with an empty number as 0; the entry starts afresh, the display keeps the sum.
    int run();
    void clear();

private:
    static int valueOf(const std::string& digits) { return digits.empty() ? 0 : std::stoi(digits); }

    std::string _operand1;
    std::string _operand2;
    bool _adding = false;
};

}  // namespace velko::brokencalculator
